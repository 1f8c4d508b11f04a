#!/usr/bin/env python3
"""Writes a CSV list of N made-up persons for the claves lote benchmark:
the six columns that claves reads, an id and an e-mail address; the same
rows on every run."""
import random
import sys

PATERNOS = ["ROBLEDO", "MUÑOZ", "GARCIA", "LOPEZ", "HERNANDEZ", "MARTINEZ", "DE LA BARRENA", "RAMIREZ",
            "SANCHEZ", "PEREZ", "GONZALEZ", "FLORES", "TORRES", "RIVERA", "DIAZ", "CRUZ"]
NOMBRES = ["ELVIRA", "JOSE LUIS", "MARIA DE LOS ANGELES", "JUAN", "ANA", "JOSE ELIAS", "GUADALUPE",
           "FRANCISCO", "ROSA", "MIGUEL ANGEL"]
ENTIDADES = ["AS", "BC", "DF", "JC", "NL", "MC", "PL", "VZ", "NE", "YN"]


def main():
    rows = int(sys.argv[1])
    pick = random.Random(12)
    out = sys.stdout
    out.write("id,paterno,materno,nombre,nacimiento,sexo,entidad,correo\n")
    for i in range(1, rows + 1):
        y, m, d = pick.randint(1930, 2020), pick.randint(1, 12), pick.randint(1, 28)
        out.write(f"{i},{pick.choice(PATERNOS)},{pick.choice(PATERNOS)},{pick.choice(NOMBRES)},"
                  f"{y:04d}-{m:02d}-{d:02d},{pick.choice('HM')},{pick.choice(ENTIDADES)},"
                  f"persona{i}@correo.example\n")


main()
