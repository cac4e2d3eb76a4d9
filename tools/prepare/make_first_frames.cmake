# Opens the title and then the city with the game's own fixture and keeps what their first frames made: the coarser meshes
# and the first navigation tiles. The game reads them from beside itself, so that even its first start is quick.
# A build that cannot run the game (no renderer, say) ships none, and the game makes them as it goes, as before.
#
#   cmake -DDRIVE=path/to/vorrel-drive -DOUT=path/to/made -P make_first_frames.cmake

set(work "${OUT}.work")
file(REMOVE_RECURSE "${work}" "${OUT}")
file(MAKE_DIRECTORY "${work}" "${OUT}")
file(WRITE "${work}/commands.txt" "screenshot ${work}/first.png\n")
# Each opened first, as the game opens the title and the bench the city.
foreach(scene Title City)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                "${DRIVE}" --scene ${scene} --data-dir "${work}/data"
        INPUT_FILE "${work}/commands.txt"
        RESULT_VARIABLE result
        OUTPUT_QUIET ERROR_FILE "${work}/log.txt"
        TIMEOUT 300)
    if(NOT result EQUAL 0)
        break()
    endif()
endforeach()
if(NOT result EQUAL 0)
    message(WARNING "The first frames' meshes and tiles were not made (${result}); the game will make them as it runs. See ${work}/log.txt")
else()
    foreach(shelf navigation detail-levels)
        if(IS_DIRECTORY "${work}/data/${shelf}")
            file(RENAME "${work}/data/${shelf}" "${OUT}/${shelf}")
        endif()
    endforeach()
    file(REMOVE_RECURSE "${work}")
endif()
file(TOUCH "${OUT}/stamp")
