// Writing an indexed-colour PNG (the `shot` of headless runs).
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/devices/result.h"
#include "platform/devices/vga.h"

// One byte per pixel, row-major, values below palette.size(); the 6-bit
// palette is written as 8 bits a channel, the pixels packed as tightly as
// the palette's size allows. Each pixel becomes a square of
// scale x scale pixels (1 to 8). The file is replaced whole or not at all
// (WriteOutputFile), so that a reader sees the old picture or the new one,
// never part of one. Refuses with "cannot write FILE: reason".
Result<void> WriteIndexedPng(const std::filesystem::path& file, int width, int height,
                             std::span<const uint8_t> pixels, std::span<const Rgb666> palette, int scale = 1);
