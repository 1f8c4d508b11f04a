# Writes PAGE/service-worker.js from TEMPLATE: the list of the page's files
# (every file in PAGE but the worker itself) and a cache name drawn from
# their contents. Run with cmake -D PAGE=... -D TEMPLATE=... -P.
file(GLOB names RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM names service-worker.js)
list(SORT names)
set(contents "")
set(PageFiles "'./'")
foreach(name IN LISTS names)
  file(SHA256 ${PAGE}/${name} digest)
  string(APPEND contents "${name} ${digest}\n")
  string(APPEND PageFiles ", '${name}'")
endforeach()
string(SHA256 PageVersion "${contents}")
string(SUBSTRING ${PageVersion} 0 16 PageVersion)
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
