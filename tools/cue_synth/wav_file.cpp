/*
 * Builds the header and samples in memory, then writes them in one call; the header's sizes come
 * from the signal's length.
 */
#include "wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace cuesynth {
namespace {

void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Shifting puts the lowest byte first whatever the host's byte order: 44100 (0xAC44) in four
    // bytes becomes 44 AC 00 00.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string header(std::uint32_t dataBytes) {
    const auto rate = static_cast<std::uint32_t>(kSampleRate);
    std::string bytes = "RIFF";
    // Counts what follows this field: 36 more header bytes plus the samples.
    putLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);  // size of the format chunk
    putLittleEndian(bytes, 1, 2);   // PCM
    putLittleEndian(bytes, 1, 2);   // mono
    putLittleEndian(bytes, rate, 4);
    putLittleEndian(bytes, rate * 2, 4);  // bytes per second
    putLittleEndian(bytes, 2, 2);         // bytes per frame
    putLittleEndian(bytes, 16, 2);        // bits per sample
    bytes += "data";
    putLittleEndian(bytes, dataBytes, 4);
    return bytes;
}

}  // namespace

bool writeWav16(const std::filesystem::path& file, const Signal& signal) {
    std::string bytes = header(static_cast<std::uint32_t>(signal.size() * 2));
    for (double s : signal) {
        // Clamping first keeps q within -32767 to 32767, so it fits 16 bits.
        const long q = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        // Keeps the two's complement bits: -1 is stored as FF FF.
        putLittleEndian(bytes, static_cast<std::uint32_t>(static_cast<std::uint16_t>(q)), 2);
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace cuesynth
