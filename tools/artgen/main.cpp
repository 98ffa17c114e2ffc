// artgen: paints every picture the game loads by name into one folder (the game's
// assets/sprites) as PNG files, with a README listing them. Same input, same bytes, every run.
//
//   artgen --out assets/sprites [--keep] [--sheet FILE]
//
// --keep leaves pictures that already exist alone, so hand-made replacements survive a rerun.
// --sheet also writes a contact sheet of all pictures, for looking them over; --sheet-only PREFIX
// limits it to the names that start with PREFIX; --board FILE writes a game screen mock-up.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/ContactSheet.h"

namespace {

int Usage(const std::string& message) {
    std::fprintf(
        stderr,
        "artgen: %s\nusage: artgen --out DIR [--keep] [--sheet FILE [--sheet-only PREFIX]] [--board FILE]\n",
        message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out, sheet, board;
    std::string sheetPrefix;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--sheet" && i + 1 < argc) {
            sheet = argv[++i];
        } else if (arg == "--sheet-only" && i + 1 < argc) {
            sheetPrefix = argv[++i];
        } else if (arg == "--board" && i + 1 < argc) {
            board = argv[++i];
        } else if (arg == "--keep") {
            keep = true;
        } else {
            return Usage("unknown or incomplete option: " + arg);
        }
    }
    if (out.empty()) return Usage("--out DIR is required");
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    const artgen::WriteReport report = artgen::ArtWriter::WriteAll(out, keep, "", stdout);
    std::printf("artgen: %d written, %d kept, %ju bytes\n", report.written, report.kept, report.bytes);
    if (!sheet.empty() && !artgen::ContactSheet::Make(sheetPrefix, sheetPrefix.empty() ? 160 : 240,
                                                      sheetPrefix.empty() ? 10 : 4)
                               .WritePng(sheet)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", sheet.string().c_str());
        return 1;
    }
    if (!board.empty() && !artgen::ContactSheet::Board().WritePng(board)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", board.string().c_str());
        return 1;
    }
    return report.failed == 0 ? 0 : 1;
}
