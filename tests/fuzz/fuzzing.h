// The fuzz targets of the decoders. Each target defines the libFuzzer entry points and a few valid
// inputs; under libFuzzer (clang) the engine drives the entry, under the normal build
// fuzzdriver.cpp runs it over the seeds, their truncations and mutations, and deterministic random
// inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Well-formed inputs of the target, to start the plain driver's mutations from.
std::vector<std::vector<uint8_t>> FUZZSEEDS();

// The bytes of a file of the assembled disk, for seeds; empty when it is not there.
std::vector<uint8_t> DISKFILE(const char *name);
