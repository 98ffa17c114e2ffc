// Writes the content catalogue of a folder (names, files, sizes, SHA-256, labels), or checks
// that the one there is current:
//   catalog --root assets            rewrite assets/catalog.json
//   catalog --root assets --check    exit 1, naming the difference, when it is stale
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/CatalogBuilder.h"
#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

// Both modes build the same text first, so a check compares exactly the bytes a rewrite would
// store. Exit code 0 means written or current, 1 a failed build, a failed write or a stale
// catalogue, and 2 bad arguments.
int main(int argc, char** argv) {
    fs::path root;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A --root without a value fails this test and ends in the unknown-argument branch.
        if (a == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (a == "--check") {
            check = true;
        } else {
            std::fprintf(stderr, "catalog: unknown argument %s\nusage: catalog --root DIR [--check]\n",
                         a.c_str());
            return 2;
        }
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: catalog --root DIR [--check]\n");
        return 2;
    }
    std::vector<std::string> errors;
    // The version text is a constant, so it cannot make two catalogues of the same content differ.
    auto catalog = engine::CatalogBuilder::Build(root, "1", errors);
    if (!catalog) {
        for (const auto& e : errors)
            std::fprintf(stderr, "catalog: %s\n", e.c_str());
        return 1;
    }
    const std::string text = catalog->Dump();
    const fs::path file = root / "catalog.json";
    if (check) {
        // Binary mode keeps line ends as stored, which the byte comparison needs. A file that
        // cannot be opened reads as empty text and so counts as stale.
        std::ifstream in(file, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old != text) {
            std::fprintf(stderr, "catalog: %s is stale; run: catalog --root %s\n", file.c_str(),
                         root.c_str());
            return 1;
        }
        return 0;
    }
    std::string error;
    if (!engine::WriteFileAtomically(file, text, &error)) {
        std::fprintf(stderr, "catalog: %s\n", error.c_str());
        return 1;
    }
    std::printf("catalog: %zu entries in %s\n", catalog->entries().size(), file.c_str());
    return 0;
}
