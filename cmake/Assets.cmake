# Stages assets/, the fonts and the flags in <build>/assets, beside the programs, which look for them there.

set(VANTOR_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(VANTOR_FONTS Inter-Regular.otf Inter-SemiBold.otf EBGaramond08-Regular.otf EBGaramond12-Bold.otf DejaVuSans.ttf
    DejaVuSans-Bold.ttf DejaVuSerif.ttf DejaVuSerif-Bold.ttf)
set(VANTOR_FLAG_DIR /usr/share/iso-flags-png-320x240 CACHE PATH "Folder with one <country code>.png for each flag")

function(vantor_stage source name)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY ${VANTOR_ASSET_DIR}/${folder})
    file(CREATE_LINK ${source} ${VANTOR_ASSET_DIR}/${name} SYMBOLIC)
endfunction()

file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS own_assets)
    vantor_stage(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

foreach(font IN LISTS VANTOR_FONTS)
    find_file(VANTOR_FONT_${font} ${font} PATHS /usr/share/fonts REQUIRED
              PATH_SUFFIXES opentype/inter opentype/ebgaramond truetype/ebgaramond truetype/dejavu)
    vantor_stage(${VANTOR_FONT_${font}} fonts/${font})
endforeach()

file(GLOB flags RELATIVE ${VANTOR_FLAG_DIR} ${VANTOR_FLAG_DIR}/??.png)
foreach(flag IN LISTS flags)
    vantor_stage(${VANTOR_FLAG_DIR}/${flag} Flags/png/${flag})
endforeach()

# Generated assets add themselves with add_dependencies(assets ...).
add_custom_target(assets)
