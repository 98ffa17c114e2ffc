#pragma once
// The analytics reports the facade sent while it lives, read back from the facade's log trail
// ("analytics <kind> <page>/<container>/<action> <parameters>").
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace devtoolstest {

struct Report {
    std::string kind;     // show, click, task, pageview
    std::string path;     // page/container/action
    nlohmann::json args;  // null when sent without parameters
};

class ReportLog {
public:
    // Only reports whose path starts with `prefix`.
    std::vector<Report> Reports(const std::string& prefix = "") const {
        std::vector<Report> out;
        for (const auto& line : log_.lines()) {
            if (line.text.rfind("analytics ", 0) != 0) continue;
            const std::string rest = line.text.substr(10);
            const size_t kindEnd = rest.find(' ');
            if (kindEnd == std::string::npos) continue;
            const size_t pathEnd = rest.find(' ', kindEnd + 1);
            Report r;
            r.kind = rest.substr(0, kindEnd);
            r.path = rest.substr(kindEnd + 1,
                                 pathEnd == std::string::npos ? std::string::npos : pathEnd - kindEnd - 1);
            const std::string args = pathEnd == std::string::npos ? "" : rest.substr(pathEnd + 1);
            r.args = args.empty() ? nlohmann::json() : nlohmann::json::parse(args, nullptr, false);
            if (r.path.rfind(prefix, 0) == 0) out.push_back(std::move(r));
        }
        return out;
    }
    void Clear() { log_.Clear(); }
    engine::LogCapture& log() { return log_; }

private:
    engine::LogCapture log_;
};

}  // namespace devtoolstest
