# Writes SITE/sw.js from TEMPLATE, naming its cache after a digest of the site's files.
set(digest "")
foreach(file index.html manifest.webmanifest zelto-sudoku.js zelto-sudoku.wasm zelto-sudoku.data ${LATE_FONT})
  file(SHA256 ${SITE}/${file} one)
  string(APPEND digest ${one})
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING ${digest} 0 12 ZS_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
