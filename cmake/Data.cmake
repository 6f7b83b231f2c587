# The read-only data folder beside the programs.
set(DATA_DIR ${PROJECT_BINARY_DIR}/data)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
list(FILTER assets EXCLUDE REGEX "^Languages/")
foreach(asset ${assets})
    add_custom_command(
        OUTPUT ${DATA_DIR}/${asset}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${asset} ${DATA_DIR}/${asset}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${asset})
    list(APPEND copied_assets ${DATA_DIR}/${asset})
endforeach()

# A language's file says first what every episode says, then what the other episodes say, for their levels' notes can
# be read in any build, and last what the episode of this build says, which wins where two say the same.
file(GLOB languages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/Languages assets/Languages/*.yaml)
file(GLOB episode_languages CONFIGURE_DEPENDS assets/Languages/Episode*/*.yaml)
foreach(language ${languages})
    set(parts ${PROJECT_SOURCE_DIR}/assets/Languages/${language})
    set(episode_part ${PROJECT_SOURCE_DIR}/assets/Languages/Episode${TOLVANE_EPISODE}/${language})
    foreach(other ${episode_languages})
        if(other MATCHES "/${language}$" AND NOT other STREQUAL episode_part)
            list(APPEND parts ${other})
        endif()
    endforeach()
    if(episode_part IN_LIST episode_languages)
        list(APPEND parts ${episode_part})
    endif()
    add_custom_command(
        OUTPUT ${DATA_DIR}/Languages/${language}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${DATA_DIR}/Languages
        COMMAND ${CMAKE_COMMAND} -E cat ${parts} > ${DATA_DIR}/Languages/${language}
        DEPENDS ${parts})
    list(APPEND copied_assets ${DATA_DIR}/Languages/${language})
endforeach()
add_custom_target(assets ALL DEPENDS ${copied_assets})
add_dependencies(engine assets)

# Named only as the command, tolvane-dev is built first, but relinking it does not make the sounds anew.
file(GLOB sound_sources CONFIGURE_DEPENDS tools/synth/* shell/audio/SoundTable.* engine/audio/WaveFile.*
     engine/math/Random.*)
add_custom_command(
    OUTPUT sounds.stamp
    COMMAND tolvane-dev sounds --out ${DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS ${sound_sources}
    COMMENT "Synthesising the sounds")
add_custom_target(sounds ALL DEPENDS sounds.stamp)

# Each level's hints are filmed from its walkthrough, anew when the level or anything that moves it has changed.
foreach(id ${LEVELS_WITH_WALKTHROUGH})
    file(GLOB level_sources levels/episode*/${id}/*)
    set(archive ${DATA_DIR}/Tolvane${TOLVANE_EPISODE}hints${id}.zip)
    add_custom_command(
        OUTPUT ${archive}
        COMMAND tolvane-dev hints ${id} --out ${DATA_DIR}
        DEPENDS ${level_sources} game scenery player
        COMMENT "Recording the hints of level ${id}")
    list(APPEND hint_archives ${archive})
endforeach()
add_custom_target(hints ALL DEPENDS ${hint_archives})
