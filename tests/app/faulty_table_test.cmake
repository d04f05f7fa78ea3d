# A copy of the baked assets with one table cut short: the game must refuse to start, name the file on
# standard error, exit with a failure and leave the saved profile as it was.
#
#   cmake -DPLAYTEST=... -DASSETS=... -DWORK=... -P faulty_table_test.cmake

file(REMOVE_RECURSE "${WORK}")
file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
file(MAKE_DIRECTORY "${WORK}/data")
set(profile "{\"gold\": 777, \"RankLevel\": 3}")
file(WRITE "${WORK}/data/GameData" "${profile}")
file(APPEND "${WORK}/assets/Config/RankConfig.yaml" "\nrankUpgradeList: [\n")

execute_process(
  COMMAND "${PLAYTEST}" --assets "${WORK}/assets" --data-dir "${WORK}/data"
  INPUT_FILE /dev/null
  RESULT_VARIABLE status
  OUTPUT_VARIABLE answers
  ERROR_VARIABLE complaint)

if(status EQUAL 0)
  message(FATAL_ERROR "the game started on a faulty table:\n${answers}")
endif()
if(NOT complaint MATCHES "Config/RankConfig.yaml")
  message(FATAL_ERROR "the complaint does not name the table: ${complaint}")
endif()
file(READ "${WORK}/data/GameData" stored)
if(NOT stored STREQUAL profile)
  message(FATAL_ERROR "the profile was changed to ${stored}")
endif()
file(REMOVE_RECURSE "${WORK}")
