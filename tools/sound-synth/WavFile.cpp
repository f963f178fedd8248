/*
 * Turns float samples into a WAV file. The whole file is built in memory from little-endian
 * numbers and four-letter tags, so the order of the appends is the file's layout; only then is it
 * written and renamed.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace wobu::synth {
namespace {

void Le16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void Le32(std::vector<uint8_t>& out, uint32_t v) {
  Le16(out, v & 0xffff);
  Le16(out, v >> 16);
}

void Tag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, const Buffer& samples, std::string& error) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  Tag(bytes, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the data.
  Le32(bytes, 36 + dataBytes);
  Tag(bytes, "WAVE");
  Tag(bytes, "fmt ");
  Le32(bytes, 16);
  Le16(bytes, 1);  // PCM
  Le16(bytes, 1);  // mono
  Le32(bytes, kRate);
  Le32(bytes, kRate * 2);
  Le16(bytes, 2);
  Le16(bytes, 16);
  Tag(bytes, "data");
  Le32(bytes, dataBytes);
  for (float v : samples) {
    const auto s = static_cast<int32_t>(std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0));
    // Going through int16_t and uint16_t keeps the two's complement bits: -1 becomes 0xFFFF.
    Le16(bytes, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(s))));
  }

  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.good()) {
      error = "cannot write " + temp;
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is built first, because remove overwrites ec.
    error = "cannot replace " + path + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace wobu::synth
