#!/usr/bin/env python3
"""Writes a CSV list of N made-up persons for the claves lote benchmark:
the six columns that claves reads, an id and an e-mail address; the same
rows on every run. With --escritas, the rows are written the way clerks
write them: names in small letters with accents, sexes as words, states by
name, dates with a time of day, under Spanish headers."""
import random
import sys

PATERNOS = ["ROBLEDO", "MUÑOZ", "GARCIA", "LOPEZ", "HERNANDEZ", "MARTINEZ", "DE LA BARRENA", "RAMIREZ",
            "SANCHEZ", "PEREZ", "GONZALEZ", "FLORES", "TORRES", "RIVERA", "DIAZ", "CRUZ"]
NOMBRES = ["ELVIRA", "JOSE LUIS", "MARIA DE LOS ANGELES", "JUAN", "ANA", "JOSE ELIAS", "GUADALUPE",
           "FRANCISCO", "ROSA", "MIGUEL ANGEL"]
ENTIDADES = ["AS", "BC", "DF", "JC", "NL", "MC", "PL", "VZ", "NE", "YN"]

# The same persons as clerks write them.
WRITTEN_PATERNOS = ["Robledo", "Muñoz", "García", "López", "Hernández", "Martínez", "de la Barrena", "Ramírez",
                    "Sánchez", "Pérez", "González", "Flores", "Torres", "Rivera", "Díaz", "Cruz"]
WRITTEN_NOMBRES = ["Elvira", "José Luis", "María de los Ángeles", "Juan", "Ana", "José Elías", "Guadalupe",
                   "Francisco", "Rosa", "Miguel Ángel"]
WRITTEN_ENTIDADES = ["Aguascalientes", "Baja California", "CDMX", "Jalisco", "Nuevo León", "México", "Puebla",
                     "Veracruz", "Extranjero", "Yucatán"]
WRITTEN_SEXOS = {"H": "Hombre", "M": "Mujer"}


def main():
    rows = int(sys.argv[1])
    written = "--escritas" in sys.argv[2:]
    pick = random.Random(12)
    out = sys.stdout
    if written:
        out.write("Id,Apellido Paterno,Apellido Materno,Nombre(s),Fecha de Nacimiento,Sexo,Estado,Correo\n")
    else:
        out.write("id,paterno,materno,nombre,nacimiento,sexo,entidad,correo\n")
    paternos, nombres, entidades = (WRITTEN_PATERNOS, WRITTEN_NOMBRES, WRITTEN_ENTIDADES) if written else \
        (PATERNOS, NOMBRES, ENTIDADES)
    for i in range(1, rows + 1):
        y, m, d = pick.randint(1930, 2020), pick.randint(1, 12), pick.randint(1, 28)
        paterno, materno, nombre = pick.choice(paternos), pick.choice(paternos), pick.choice(nombres)
        sexo, entidad = pick.choice("HM"), pick.choice(entidades)
        fecha = f"{y:04d}-{m:02d}-{d:02d}"
        if written:
            sexo, fecha = WRITTEN_SEXOS[sexo], f"{d:02d}/{m:02d}/{y:04d} 00:00:00"
        out.write(f"{i},{paterno},{materno},{nombre},{fecha},{sexo},{entidad},persona{i}@correo.example\n")


main()
