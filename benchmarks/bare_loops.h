#pragma once

#include <filesystem>

// The least that turns a stereo file at 44100 Hz into a mono MP3 at 64 kbit/s: the decoding library
// and LAME, called directly.
namespace bench {

using BareLoop = void (*)(const std::filesystem::path& source, const std::filesystem::path& output);

void convert_bare_wav(const std::filesystem::path& source, const std::filesystem::path& output);
void convert_bare_mp3(const std::filesystem::path& source, const std::filesystem::path& output);
void convert_bare_ogg(const std::filesystem::path& source, const std::filesystem::path& output);
void convert_bare_mpc(const std::filesystem::path& source, const std::filesystem::path& output);

} // namespace bench
