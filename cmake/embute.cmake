# cmake -DENTRADA=file -DSAIDA=file.inc -P embute.cmake
# Writes the bytes of ENTRADA as the body of a C++ array of unsigned char,
# for a program that carries a file inside itself.
file(READ "${ENTRADA}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${SAIDA}.tmp" "${bytes}\n")
file(RENAME "${SAIDA}.tmp" "${SAIDA}")
