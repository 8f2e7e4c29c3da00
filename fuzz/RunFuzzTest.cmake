# Runs one fuzz target for the test command (cmake -DFUZZER=... -DRUNS=... -DDICT=... -DWORK=...
# -DSEEDS=... -DARTIFACTS=... -P RunFuzzTest.cmake). The working corpus starts empty every time, so each
# run starts from the seed corpus alone and does the same; the seed corpus is only read.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}" "${ARTIFACTS}")
execute_process(
    COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -timeout=30 -dict=${DICT} -artifact_prefix=${ARTIFACTS}/
        "${WORK}" "${SEEDS}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a fault (exit code ${result}); the input is in ${ARTIFACTS}/")
endif()
