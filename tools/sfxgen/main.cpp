// sfxgen: writes every clip of the game's audio table as a WAV file, and a README listing them,
// into one folder (the game's assets/audio). Same input, same bytes, every run.
//
//   sfxgen --out assets/audio [--keep]
//
// --keep leaves clips that already exist alone, so hand-made replacements survive a rerun.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include "engine/platform/AtomicFile.h"

#include "tools/sfxgen/SoundBank.h"
#include "tools/sfxgen/WavFile.h"

namespace {

// Returns the exit code so that main can print and leave in one statement. Code 2 marks a bad
// command line, while 1 is used for failures on disk.
int Usage(const char* message) {
    std::fprintf(stderr, "sfxgen: %s\nusage: sfxgen --out DIR [--keep]\n", message);
    return 2;
}

// Rows come from the same table that drives rendering, not from the folder, so the list follows
// the table even when clips were kept.
std::string Readme() {
    std::ostringstream out;
    out << "# Sounds\n\n"
           "Every clip the game plays, by the sound id of the audio table in\n"
           "`assets/config/DataConfig.json` (`audioCFG`), which maps each id to a clip name.\n"
           "All are made by `tools/sfxgen` (`sfxgen --out assets/audio`): 16-bit mono WAV, effects at\n"
           "44.1 kHz, the music at 22.05 kHz. A hand-made file of the same name (WAV or Ogg Vorbis) "
           "replaces\n"
           "a generated one; run the generator with `--keep` so it leaves such files alone.\n\n"
           "| File | Id | Played when | Sounds like |\n|---|---|---|---|\n";
    for (const auto& e : sfxgen::SoundBank::Entries())
        out << "| " << e.name << ".wav | " << e.id << " | " << e.playedWhen << " | " << e.sound << " |\n";
    return out.str();
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    return engine::WriteFileAtomically(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The value is consumed by advancing i. When --out comes last there is no value to take,
        // so it drops through to the usage error below.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--keep") {
            keep = true;
        } else {
            return Usage(("unknown or incomplete option: " + arg).c_str());
        }
    }
    if (out.empty()) return Usage("--out DIR is required");
    std::error_code ec;
    // A folder that already exists is not an error here, which lets a rerun target the same place.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    std::uintmax_t total = 0;
    for (const auto& entry : sfxgen::SoundBank::Entries()) {
        const auto path = out / (entry.name + ".wav");
        // Only the name is checked, not the content, and the test comes before make() so that a
        // kept clip costs no rendering.
        if (keep && std::filesystem::exists(path, ec)) {
            std::printf("kept     %s\n", path.string().c_str());
            continue;
        }
        const sfxgen::Signal signal = entry.make();
        std::string error;
        // The rate comes from the signal itself because effects and music differ. The first
        // failure ends the run, leaving the clips already written in place and the README
        // untouched.
        if (!sfxgen::WavFile::Write(path, signal.sampleRate(), signal.ToPcm(), error)) {
            std::fprintf(stderr, "sfxgen: %s\n", error.c_str());
            return 1;
        }
        total += std::filesystem::file_size(path, ec);
        std::printf("wrote    %-28s %6.2f s\n", path.string().c_str(), signal.seconds());
    }
    // Written last and regardless of --keep, so hand edits to the README do not survive a rerun.
    if (!WriteText(out / "README.md", Readme())) {
        std::fprintf(stderr, "sfxgen: cannot write the README in %s\n", out.string().c_str());
        return 1;
    }
    // The count covers the whole table, kept clips included, while the megabytes add up just the
    // files written in this run.
    std::printf("%zu clips, %.2f MB written\n", sfxgen::SoundBank::Entries().size(),
                static_cast<double>(total) / (1024.0 * 1024.0));
    return 0;
}
