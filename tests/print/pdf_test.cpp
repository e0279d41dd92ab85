#include "print/pdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace print {
namespace {

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

TEST(Pdf, Experiment) {
  std::string spool;
  spool += "\x1bN\x06";
  spool += "  \xc9\xcd\xcd\xbb  STANDINGS Jos\x82 \xab\r\n";
  spool += "\r\n";
  spool += "      indented line\r\n";
  for (int i = 0; i < 70; ++i) spool += "line " + std::to_string(i) + "\r\n";
  std::string pdf = RenderPdf(LayOutForms(spool), Paper::Letter, "Test");
  auto path = std::filesystem::temp_directory_path() / "experiment.pdf";
  std::ofstream(path, std::ios::binary) << pdf;
  std::printf("size %zu\n%s", pdf.size(), Output("pdftotext -layout '" + path.string() + "' - | cat -A | head -80").c_str());
}

}  // namespace
}  // namespace print
