# The ids of the levels that have a file <kind><id>.cpp in their folder.
function(tolvane_level_ids result kind)
    file(GLOB files CONFIGURE_DEPENDS levels/episode*/*/${kind}*.cpp)
    list(FILTER files INCLUDE REGEX "/${kind}[0-9]+\\.cpp$")
    list(TRANSFORM files REPLACE "^.*/${kind}([0-9]+)\\.cpp$" "\\1")
    list(SORT files COMPARE NATURAL)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

tolvane_level_ids(LEVELS_WITH_SCENE Scene)
tolvane_level_ids(LEVELS_WITH_WALKTHROUGH Walkthrough)
list(JOIN LEVELS_WITH_SCENE ", " scene_ids)
list(JOIN LEVELS_WITH_WALKTHROUGH ", " walkthrough_ids)
configure_file(levels/LevelIds.h.in generated/levels/LevelIds.h)
target_include_directories(app PUBLIC ${PROJECT_BINARY_DIR}/generated)

