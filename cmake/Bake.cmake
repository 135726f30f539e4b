# Bakes content/ into Assets/Addressables/ beside the programs, one rule to a file, so that only
# what changed is made again. docs/content.md describes the sources.

find_program(OPENSSL openssl REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(CONTENT ${PROJECT_SOURCE_DIR}/content)
set(ASSETS ${PROJECT_BINARY_DIR}/Assets/Addressables)
set(OVENS ${PROJECT_SOURCE_DIR}/tools/bake)
file(GLOB ART_LIBRARY CONFIGURE_DEPENDS ${CONTENT}/_art/*.svg)

# bake(<asset>... COMMAND <command>... DEPENDS <file or target>...)
# Adds the rule that makes the assets, whose paths are relative to Assets/Addressables.
function(bake)
  cmake_parse_arguments(PARSE_ARGV 0 rule "" "" "COMMAND;DEPENDS")
  list(TRANSFORM rule_UNPARSED_ARGUMENTS PREPEND ${ASSETS}/ OUTPUT_VARIABLE outputs)
  list(GET rule_UNPARSED_ARGUMENTS 0 first)
  add_custom_command(OUTPUT ${outputs} COMMAND ${rule_COMMAND} DEPENDS ${rule_DEPENDS}
    COMMENT "Baking ${first}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY BAKED_ASSETS ${outputs})
endfunction()

# bake_colors(<source file> <asset>): a source that is written out for each sand colour. With
# "COLOR" in its name it gives an asset for each colour, and an SVG goes on to become a picture.
function(bake_colors in asset)
  set(tool velmoria-bake-colors)
  if(asset MATCHES "COLOR")
    foreach(color white green cyan blue brown purple powder yellow red emerald_green orange black
        dark_green burgundy grayish_blue light_purple pink teal)
      string(REPLACE COLOR ${color} one ${asset})
      bake(${one} COMMAND ${tool} ${in} ${ASSETS}/${one} ${color} DEPENDS ${in} ${tool})
    endforeach()
  elseif(asset MATCHES "^(.*)\\.svg$")
    set(svg ${PROJECT_BINARY_DIR}/expanded/${asset})
    add_custom_command(OUTPUT ${svg} COMMAND ${tool} ${in} ${svg} DEPENDS ${in} ${tool} VERBATIM)
    bake(${CMAKE_MATCH_1} COMMAND ${RSVG_CONVERT} ${svg} --output ${ASSETS}/${CMAKE_MATCH_1}
      DEPENDS ${svg})
  else()
    bake(${asset} COMMAND ${tool} ${in} ${ASSETS}/${asset} DEPENDS ${in} ${tool})
  endif()
endfunction()

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CONTENT} ${CONTENT}/*)
foreach(source IN LISTS sources)
  # The last extension names the source's kind; what stands before it is the asset.
  cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE asset)
  set(in ${CONTENT}/${source})
  set(out ${ASSETS}/${asset})
  if(source MATCHES "(^|/)_")
    # Files and folders whose names begin with "_" are only parts of other sources.
  elseif(source MATCHES "\\.colors$")
    bake_colors(${in} ${asset})
  elseif(source MATCHES "\\.json\\.grid$")
    bake(${asset} COMMAND velmoria-bake-picture ${in} ${out} DEPENDS ${in} velmoria-bake-picture)
  elseif(source MATCHES "\\.(png|jpg)\\.svg$")
    bake(${asset} COMMAND ${OVENS}/drawing ${in} ${out} ${ART_LIBRARY}
      DEPENDS ${in} ${ART_LIBRARY} ${OVENS}/drawing)
  elseif(source MATCHES "\\.mp3\\.(abc|sox)$")
    bake(${asset} COMMAND ${OVENS}/sound ${in} ${out} DEPENDS ${in} ${OVENS}/sound)
  elseif(source MATCHES "\\.txt\\.plain$")
    set(script ${CMAKE_CURRENT_LIST_DIR}/EncipherTexts.cmake)
    bake(${asset} COMMAND ${CMAKE_COMMAND} -DOPENSSL=${OPENSSL} -DSETTINGS=${CONTENT}/Settings.json
      -DIN=${in} -DOUT=${out} -P ${script} DEPENDS ${in} ${script} ${CONTENT}/Settings.json)
  else()
    bake(${source} COMMAND ${CMAKE_COMMAND} -E copy ${in} ${ASSETS}/${source} DEPENDS ${in})
  endif()
endforeach()

find_file(DEFAULT_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts
  PATH_SUFFIXES opentype/noto noto-cjk REQUIRED)
bake(Fonts/Default.ttc COMMAND ${CMAKE_COMMAND} -E copy ${DEFAULT_FONT} ${ASSETS}/Fonts/Default.ttc
  DEPENDS ${DEFAULT_FONT})

get_property(baked GLOBAL PROPERTY BAKED_ASSETS)
add_custom_target(assets ALL DEPENDS ${baked})
add_dependencies(velmoria assets)

# An asset whose source has gone must not linger and hide a broken address.
file(GLOB_RECURSE stale ${ASSETS}/*)
list(REMOVE_ITEM stale "" ${baked})
if(stale)
  file(REMOVE ${stale})
endif()
