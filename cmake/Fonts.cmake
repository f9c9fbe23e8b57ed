# Where the system's packages put the faces that the game and its tests use.
include_guard(GLOBAL)

function(find_font variable file)
    find_file(${variable} ${file} REQUIRED NO_CMAKE_FIND_ROOT_PATH
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/play truetype/droid truetype/materialdesignicons-webfont truetype TTF)
endfunction()

find_font(ORVANTA_FONT_REGULAR Play-Regular.ttf)
find_font(ORVANTA_FONT_BOLD Play-Bold.ttf)
find_font(ORVANTA_FONT_CJK DroidSansFallbackFull.ttf)
