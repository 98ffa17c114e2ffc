/*
 * Loading takes two separate steps: ReadText turns a path into text, and ParseObject turns text
 * into a JSON object. Each step applies the size cap itself, and each refusal is logged here
 * before none is returned, so a caller need not log it again.
 */
#include "src/config/ConfigAssetSource.h"

#include <fstream>
#include <system_error>

#include "engine/platform/Log.h"
#include "src/config/DataConfigFormat.h"

namespace ZemraGame {

void ConfigAssetSource::LogNotLoaded(std::string_view assetName, std::string_view reason) {
    engine::Log::Error("Config asset not loaded: " + std::string(assetName) + ": " + std::string(reason));
}

std::optional<std::string> ConfigAssetSource::ReadText(std::string_view assetName,
                                                       const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports a failed query as false, so an inaccessible path ends here
    // like a missing one, and so does a directory.
    if (!std::filesystem::is_regular_file(path, error)) {
        LogNotLoaded(assetName, "no file " + path.string());
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        LogNotLoaded(assetName, "cannot read " + path.string());
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxConfigAssetBytes) {
        LogNotLoaded(assetName, "file too large: " + std::to_string(size) + " bytes");
        return std::nullopt;
    }
    // Binary mode keeps line ends untranslated, so the bytes read match the size queried above.
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // The file may shrink between the size query and the read; keep only what arrived.
    if (in) in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short read sets eof along with fail and is accepted; a file that did not open has no eof
    // and is refused.
    if (!in && !in.eof()) {
        LogNotLoaded(assetName, "cannot read " + path.string());
        return std::nullopt;
    }
    // If 100 bytes were announced and 80 arrived, this drops the 20 trailing zero characters,
    // which would otherwise break the parse.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

std::optional<nlohmann::json> ConfigAssetSource::ParseObject(std::string_view assetName,
                                                             std::string_view text) {
    // Checked again because the text need not come from ReadText.
    if (text.size() > kMaxConfigAssetBytes) {
        LogNotLoaded(assetName, "text too large: " + std::to_string(text.size()) + " bytes");
        return std::nullopt;
    }
    try {
        // nlohmann's parser and destructor are iterative, so deep nesting cannot exhaust the stack.
        nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        // With exceptions turned off, a syntax error arrives as a discarded value instead of a
        // throw.
        if (root.is_discarded()) {
            LogNotLoaded(assetName, "not valid JSON");
            return std::nullopt;
        }
        if (!root.is_object()) {
            LogNotLoaded(assetName, std::string("top level is ") + root.type_name() + ", not an object");
            return std::nullopt;
        }
        return root;
    } catch (const std::exception& e) {  // out of memory on a huge document
        LogNotLoaded(assetName, e.what());
        return std::nullopt;
    }
}

}  // namespace ZemraGame
