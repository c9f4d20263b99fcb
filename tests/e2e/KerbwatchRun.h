#pragma once
// Runs the real kerbwatch executable of this build with arguments and standard input, in a fresh
// temporary data folder, and hands back its exit status, answers and console.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
  // Standard output as JSON answers, one per line.
  std::vector<nlohmann::json> Answers() const {
    std::vector<nlohmann::json> answers;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) answers.push_back(nlohmann::json::parse(line));
    return answers;
  }
};

class DataDir {
 public:
  DataDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kw-e2e-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~DataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// `args` are passed to the shell as written (the test writes them; no outside input), after
// `envPrefix` ("env -u DISPLAY").
inline RunResult RunKerbwatch(const DataDir& dir, const std::string& args,
                              const std::string& stdinText = "", const std::string& envPrefix = "") {
  const std::string in = dir.path() + "/stdin.txt", out = dir.path() + "/stdout.txt",
                    err = dir.path() + "/stderr.txt";
  std::ofstream(in, std::ios::binary) << stdinText;
  const std::string cmd = envPrefix + (envPrefix.empty() ? "" : " ") + "'" + KW_BINARY_DIR + "/kerbwatch' --data-dir '" +
                          dir.path() + "' " + args + " < '" + in + "' > '" + out + "' 2> '" +
                          err + "'";
  RunResult r;
  const int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadAll(out);
  r.err = ReadAll(err);
  return r;
}
