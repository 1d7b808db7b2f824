// Running one of the build's tools from a test: its exit code and everything it printed.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

struct TToolResult {
  int ExitCode = -1;
  std::string Output;
};

// Runs the command line through the shell with standard error joined to standard output.
inline TToolResult RunTool(const std::string& commandLine) {
  TToolResult result;
  FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.Output.append(buffer, n);
  int status = pclose(pipe);
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The argument in single quotes for the shell.
inline std::string Quoted(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}
