#!/usr/bin/env bash
# Proof under bad input: installs what is missing, builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan) and runs the whole
# test suite there, scenario scripts included, so that any report fails; then
# builds the libFuzzer targets with clang (build-fuzz) and runs each for a short
# while. FUZZ_SECONDS sets the length of each fuzz run (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh clang libclang-rt-14-dev

jobs=$(nproc)
seconds=${FUZZ_SECONDS:-20}

echo "== sanitizers: build-asan"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVATREL_SANITIZE=ON
cmake --build build-asan -j"$jobs"

# A report of either sanitizer ends the process with 86, an exit code that no
# test or scenario script expects; leaks are reported at exit.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:exitcode=86:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzzers: build-fuzz, ${seconds} s each"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVATREL_FUZZ=ON -DVATREL_BUILD_TESTS=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_parse fuzz_format fuzz_cenario
mkdir -p build-fuzz/artifacts
# fontconfig keeps its caches until exit; the scenario fuzzer creates windows.
export LSAN_OPTIONS=suppressions="$PWD/fuzz/lsan.supp"
for alvo in parse format cenario; do
  # New inputs go to build-fuzz/corpus/<target>; fuzz/corpus/<target> holds the
  # seeds and the regression inputs, and is only read.
  mkdir -p "build-fuzz/corpus/$alvo"
  dict=()
  if [[ -f "fuzz/$alvo.dict" ]]; then dict=(-dict="fuzz/$alvo.dict"); fi
  "./build-fuzz/fuzz/fuzz_$alvo" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${dict[@]}" \
      -artifact_prefix=build-fuzz/artifacts/ "build-fuzz/corpus/$alvo" "fuzz/corpus/$alvo"
done
echo "sanitizers and fuzzers: no report"
