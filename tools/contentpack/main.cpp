// Builds a content folder that any static web server can serve as the game's content server:
// the catalogue (names, files, sizes, SHA-256, labels) and every catalogued file at its path.
//   contentpack --assets assets --out public/ZududaRirazev/0.1.0/Google/Release
//   (cd public && python3 -m http.server 8000)
//   zududarirazev --content-url http://127.0.0.1:8000
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/CatalogBuilder.h"
#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "usage: contentpack --assets DIR --out DIR [--version TEXT]\n"
    "\n"
    "Writes DIR/catalog.json and a copy of every file of the assets folder at its relative path,\n"
    "ready to be served by a static HTTP server. The game fetches <address>/catalog.json and\n"
    "<address>/<file>, where the address is <base>/ZududaRirazev/<version>/<channel>/<buildType>\n"
    "and <base> comes from --content-url, so put the folder at that path below the server's root.\n"
    "The version text defaults to the catalogue's content digest; the game compares catalogues by\n"
    "their files, not by this text.\n";

// Compares whole path components, not characters: /a/bc is not inside /a/b, while /a/b/c is,
// because the parent runs out before a difference appears. Equal paths count as inside too. The
// weak form of canonical is needed since the output folder may not exist yet.
bool Inside(const fs::path& child, const fs::path& parent) {
    auto c = fs::weakly_canonical(child), p = fs::weakly_canonical(parent);
    auto [pe, ce] = std::mismatch(p.begin(), p.end(), c.begin(), c.end());
    return pe == p.end();
}

}  // namespace

// Copies the files first and writes the catalogue last, so a failed copy stops the run before a
// new catalogue can name files that did not arrive. Exit code 2 means bad arguments, 1 a failed
// build, copy or write.
int main(int argc, char** argv) {
    fs::path assets, out;
    std::string version;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Each option that takes a value also asks for a following argument; without one it falls
        // through to the unknown-argument message.
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--version" && i + 1 < argc) {
            version = argv[++i];
        } else {
            std::fprintf(stderr, "contentpack: unknown argument %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (assets.empty() || out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Copies placed below the assets would themselves be part of the assets folder the next time
    // it is packed.
    if (Inside(out, assets)) {
        std::fprintf(stderr, "contentpack: the output folder must not lie inside the assets folder\n");
        return 2;
    }
    std::vector<std::string> errors;
    auto catalog = engine::CatalogBuilder::Build(assets, version, errors);
    if (!catalog) {
        for (const auto& e : errors)
            std::fprintf(stderr, "contentpack: %s\n", e.c_str());
        return 1;
    }
    // The digest comes from the built catalogue, so the default can be set only after Build. It
    // must also be set before Dump, which produces the text that is stored.
    if (version.empty()) catalog->SetVersion(catalog->Digest().substr(0, 16));
    std::error_code ec;
    fs::create_directories(out, ec);
    for (const auto& entry : catalog->entries()) {
        const fs::path target = out / entry.file;
        // Entries may lie in subfolders, which have to exist before the copy. The result is not
        // tested because it is false for a folder that is already there; a real failure shows up
        // in the copy below.
        fs::create_directories(target.parent_path(), ec);
        // Overwriting lets the same output folder be packed again. Files there that the catalogue
        // does not name are left as they are.
        if (!fs::copy_file(assets / entry.file, target, fs::copy_options::overwrite_existing, ec)) {
            std::fprintf(stderr, "contentpack: cannot copy %s: %s\n", entry.file.c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    std::string error;
    if (!engine::WriteFileAtomically(out / "catalog.json", catalog->Dump(), &error)) {
        std::fprintf(stderr, "contentpack: %s\n", error.c_str());
        return 1;
    }
    std::printf("contentpack: %zu files, catalogue version %s, in %s\n", catalog->entries().size(),
                catalog->version().c_str(), out.c_str());
    return 0;
}
