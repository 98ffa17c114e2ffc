#pragma once
// Whether the machine has any network at all: an interface that is up, running and not the
// loopback. It says nothing about whether a server answers.
namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

NetworkReachability GetNetworkReachability();

}  // namespace engine
