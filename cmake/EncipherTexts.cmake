# cmake -DOPENSSL=<program> -DSETTINGS=<Settings.json> -DIN=<source> -DOUT=<file> -P <this script>
#
# Turns lines of "id=text" into a language file, "id=Base64,...". The salt, the initialisation
# vector and the derivation are those of src/framework/text/TextCipher.h.
cmake_minimum_required(VERSION 3.25)

set(salt velmoria.salt.01)
string(HEX velmoria.text.iv iv)

file(READ ${SETTINGS} settings)
string(JSON password GET "${settings}" cipherKey)
execute_process(
  COMMAND ${OPENSSL} kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:10000 -kdfopt salt:${salt}
          -kdfopt "pass:${password}" PBKDF2
  OUTPUT_VARIABLE key COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "[:\n]" "" key "${key}")

# Line by line, not as a list, which would cut a text at every ";".
file(READ ${IN} rest)
set(entries)
while(rest MATCHES "^\n*([^\n]+)(.*)$")
  set(line "${CMAKE_MATCH_1}")
  set(rest "${CMAKE_MATCH_2}")
  if(line MATCHES "^([0-9]+)=([^=]*)$")
    set(id ${CMAKE_MATCH_1})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E echo_append "${CMAKE_MATCH_2}"
      COMMAND ${OPENSSL} enc -aes-256-cbc -K ${key} -iv ${iv} -base64 -A
      OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND entries ${id}=${value})
  elseif(NOT line MATCHES "^#")
    message(FATAL_ERROR "${IN}: expected a number, one \"=\" and a text, but found: ${line}")
  endif()
endwhile()

list(JOIN entries ",\n" text)
file(WRITE ${OUT} "${text}")
