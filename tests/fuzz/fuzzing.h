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
// A scratch drive for a target that reads its input as files: a fresh folder under /tmp named
// after NAME, made the current directory and removed at exit, holding copies of the disk's FILES
// (an entry ".Icn": every file of the disk that ends so).
void SCRATCHDRIVE(const char *name, const std::vector<const char *> &files);
// The input as the file NAME of the current directory.
void WRITEINPUT(const char *name, const uint8_t *data, size_t size);
