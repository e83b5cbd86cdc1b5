/*
 * Starts helper programs by fork and exec, and waits for one of them, openssl, to write a
 * certificate.
 */
#include "support/platform/child_process.h"

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/console.h"

namespace Testing {

pid_t Spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers lead into this function's own copy of the words, which must not change before
    // execvp reads them. The list has to end with a null.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Can't start " + command[0]);
    if (child > 0) return child;
    // Set in the child before execvp, because the setting lasts into the new program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp fails. The caller then sees a failed exit status, not an exception,
    // and _exit skips the exit handlers copied from the test.
    _exit(EXIT_FAILURE);
}

void MakeCertificate(const std::string& certificate, const std::string& key, const std::string& host) {
    const Platform::Console::Hush hush;
    const pid_t maker = Spawn({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                               "-nodes", "-days", "2", "-subj", "/CN=" + host, "-addext", "subjectAltName=DNS:" + host,
                               "-keyout", key, "-out", certificate});
    int status = 0;
    if (waitpid(maker, &status, 0) < 0 || status != 0) throw std::runtime_error("openssl made no certificate");
}

}  // namespace Testing
