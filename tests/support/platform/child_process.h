#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace Testing {

/// Starts a program beside the test. It dies with this process, however that ends.
pid_t Spawn(std::vector<std::string> command);

/// Has openssl write a new self-signed certificate for `host` and its key, both PEM. Throws when it makes none.
void MakeCertificate(const std::string& certificate, const std::string& key, const std::string& host);

}  // namespace Testing
