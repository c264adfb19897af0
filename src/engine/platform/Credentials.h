// Secrets by name: in the desktop's keyring where there is one, otherwise in a file that only the user can read.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class Files;

class Credentials {
public:
    Credentials(Files& files, bool useKeyring);

    std::optional<std::string> get(const std::string& name) const;
    /// Stored at once. Tells whether the secret will survive a restart.
    bool set(const std::string& name, const std::string& secret);
    void remove(const std::string& name);
    void deleteAll();

private:
    void loadFile();
    bool saveFile();

    Files& files_;
    bool useKeyring_;
    std::map<std::string, std::string> inFile_;
};

/// `bytes` bytes from the system's secure generator, as lower-case hexadecimal digits.
std::string secureRandomHex(std::size_t bytes);

}  // namespace engine
