#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests: answers GET requests from a table of paths,
// records the requests it saw, and can stall to exercise client time-outs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;  // wait before answering
        // When set, the head announces the whole body but only this many bytes of it are sent
        // before the connection closes: a server dying mid-download.
        int cutAfterBytes = -1;
        // When set, the body goes out this many bytes at a time with `dripMs` between: a server
        // that trickles.
        int dripBytes = 0;
        int dripMs = 0;
    };

    LoopbackHttpServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back the number that
        // Url needs.
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 16);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket is listening and the other members are already
        // constructed.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // The thread must be joined before the socket closes, since Serve polls that descriptor
        // until it sees the flag.
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Set(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    // Raw request heads, in arrival order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int client = accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            std::string head;
            char buf[4096];
            while (head.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                head.append(buf, static_cast<size_t>(n));
            }
            std::string path = "/";
            if (auto sp = head.find(' '); sp != std::string::npos) {
                auto end = head.find(' ', sp + 1);
                path = head.substr(sp + 1, end - sp - 1);
            }
            Reply reply{404, "not found", 0};
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(head);
                if (auto it = replies_.find(path); it != replies_.end()) reply = it->second;
            }
            for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::string out = "HTTP/1.0 " + std::to_string(reply.status) +
                              " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + reply.body;
            if (reply.cutAfterBytes >= 0 && static_cast<size_t>(reply.cutAfterBytes) < reply.body.size())
                out.resize(out.size() - reply.body.size() + static_cast<size_t>(reply.cutAfterBytes));
            if (reply.dripBytes > 0) {
                const size_t head = out.size() - reply.body.size();
                bool open = send(client, out.data(), head, MSG_NOSIGNAL) >= 0;
                for (size_t at = head; open && at < out.size() && !stop_;
                     at += static_cast<size_t>(reply.dripBytes)) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(reply.dripMs));
                    const size_t n = std::min(static_cast<size_t>(reply.dripBytes), out.size() - at);
                    open = send(client, out.data() + at, n, MSG_NOSIGNAL) >=
                           0;  // fails once the client hangs up
                }
            } else {
                send(client, out.data(), out.size(), MSG_NOSIGNAL);
            }
            close(client);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
};

}  // namespace testsupport
