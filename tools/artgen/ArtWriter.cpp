/*
 * Walks the sprite catalogue once to paint and save the pictures, then again to describe them in a
 * README. WriteAll counts what was written, kept or failed and carries on after a failure, so one
 * bad file does not stop the rest. Readme takes its byte counts from the files on disk, which is
 * why WriteAll calls it only after the picture loop.
 */
#include "tools/artgen/ArtWriter.h"
#include "engine/platform/AtomicFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/artgen/SpriteCatalog.h"

namespace artgen {
namespace {

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    return engine::WriteFileAtomically(path, text);
}

}  // namespace

WriteReport ArtWriter::WriteAll(const std::filesystem::path& folder, bool keep, const std::string& prefix,
                                std::FILE* progress) {
    WriteReport report;
    std::error_code ec;
    for (const SpriteEntry& e : SpriteCatalog::Entries()) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test; an empty prefix lets every entry through.
        if (e.name.rfind(prefix, 0) != 0) continue;
        const auto path = folder / (e.name + ".png");
        // Existence is tested before Render, so a kept picture costs no painting. With an
        // error_code the check does not throw; if it fails it yields false and the picture is
        // painted.
        if (keep && std::filesystem::exists(path, ec)) {
            if (progress) std::fprintf(progress, "kept     %s\n", path.string().c_str());
            ++report.kept;
        } else if (SpriteCatalog::Render(e).WritePng(path)) {
            if (progress) std::fprintf(progress, "wrote    %s\n", path.string().c_str());
            ++report.written;
        } else {
            std::fprintf(stderr, "artgen: cannot write %s\n", path.string().c_str());
            ++report.failed;
            continue;
        }
        // Reached for kept and written pictures alike. On an error file_size returns the largest
        // possible value, not 0, so the sum must skip it.
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec) report.bytes += size;
    }
    if (!WriteText(folder / "README.md", Readme(folder))) {
        std::fprintf(stderr, "artgen: cannot write %s\n", (folder / "README.md").string().c_str());
        ++report.failed;
    }
    return report;
}

std::string ArtWriter::Readme(const std::filesystem::path& folder) {
    std::ostringstream out;
    out << "# Pictures\n\n"
           "Every picture the game loads by name (`SpriteLibrary` reads `<name>.png` from this folder).\n"
           "All are made by `tools/artgen` (`artgen --out assets/sprites`): straight-alpha RGBA PNG, the "
           "colour\n"
           "of see-through pixels carried over from their edges so scaling never darkens a rim. The same\n"
           "command writes the same bytes every run. A hand-made PNG of the same name replaces a generated\n"
           "one; run the generator with `--keep` so it leaves existing files alone.\n\n"
           "Bubble pictures (`Bubble_*`, `Tool_*`, `Fx_Highlight`, `Fx_GuideMarker`) share one 128 x 128\n"
           "frame with the ball of radius 49 in its middle, so at native size a ball fills a 96-unit cell\n"
           "(collider radius 48.5) and the layers of one piece line up when drawn at the same place: layer "
           "1\n"
           "(kind), layer 2 (second colour or snipe target) and layer 4 (cover). Each colour carries its "
           "own\n"
           "white sign (Red heart, Yellow star, Blue triangle, Green square, Purple diamond, Cyan ring) so "
           "the\n"
           "kinds stay apart without colour vision. Kind colours are the game's default colour table.\n\n"
           "Panels are drawn at the size they are used; where a 9-slice border is given, a renderer that\n"
           "slices keeps the corners sharp at other sizes, and a plain stretch to a similar aspect also\n"
           "looks right. Backgrounds are half the 1080 x 1920 design size and are meant to be stretched.\n";
    std::string group;
    std::error_code ec;
    std::uintmax_t total = 0;
    for (const SpriteEntry& e : SpriteCatalog::Entries()) {
        // A new heading and table start whenever the group differs from the previous entry's, so
        // entries of one group must be neighbours in the catalogue or their heading appears twice.
        if (e.group != group) {
            group = e.group;
            out << "\n## " << group
                << "\n\n| File | Pixels | Bytes | Used for | Notes |\n|---|---|---|---|---|\n";
        }
        // Each call sets or clears ec, so an earlier missing file does not affect this row. A
        // missing picture shows "-" and adds nothing to the byte total, but still counts in the
        // closing number of pictures.
        const auto size = std::filesystem::file_size(folder / (e.name + ".png"), ec);
        if (!ec) total += size;
        out << "| " << e.name << ".png | " << e.width << " x " << e.height << " | "
            << (ec ? std::string("-") : std::to_string(size)) << " | " << e.use << " | " << e.note << " |\n";
    }
    out << "\n" << SpriteCatalog::Entries().size() << " pictures, " << total << " bytes in all.\n";
    return out.str();
}

}  // namespace artgen
