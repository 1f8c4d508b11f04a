// The calls that the page's list worker makes into claves' list code,
// compiled to WebAssembly: the list goes in whole, and out come the bytes,
// the lines and the status that claves lote gives for it with its default
// options. The worker writes the list's name (UTF-8) and then its bytes into
// the input buffer; progress reaches it through the one import, ListProgress.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_keys.h"

#define WORKER_CALL(name) extern "C" __attribute__((export_name(#name)))

extern "C" __attribute__((import_module("worker"), import_name("ListProgress"))) void ListProgress(double bytesRead,
                                                                                                    double rows);

namespace {

using namespace claves;

std::string input;
std::optional<ListKeysResult> result;
std::vector<std::string> lines;

}  // namespace

// Room for bytes bytes, where the worker writes the name and the list.
WORKER_CALL(InputBuffer) char* InputBuffer(std::uint32_t bytes) {
  input.resize(bytes);
  return input.data();
}

// Works the list out; its name is the first nameBytes bytes of the input.
// Returns claves lote's exit status: 0, 1, or 2 when the list cannot be read.
WORKER_CALL(ComputeList) std::int32_t ComputeList(std::uint32_t nameBytes) {
  const std::string_view written = input;
  result = ComputeListKeys(written.substr(nameBytes), ListOptions{}, std::string(written.substr(0, nameBytes)),
                           [](std::uint64_t bytesRead, std::uint64_t rows) {
                             ListProgress(static_cast<double>(bytesRead), static_cast<double>(rows));
                           });
  input = std::string();
  return result->status;
}

// The list with its keys; empty when it cannot be read.
WORKER_CALL(OutputData) const char* OutputData() { return result->output.data(); }
WORKER_CALL(OutputSize) std::uint32_t OutputSize() { return result->output.size(); }

// What claves lote prints on standard error, without "claves: ": the
// messages, then, for a list that was read, the summary with the seconds
// that it took. Returns the number of lines.
WORKER_CALL(TakeLines) std::uint32_t TakeLines(double seconds) {
  lines = std::move(result->messages);
  if (result->status != 2) {
    for (std::string& line : result->report.Summary(seconds)) lines.push_back(std::move(line));
  }
  return lines.size();
}

// Line index (from 0) of those TakeLines() gave, in UTF-8.
WORKER_CALL(LineData) const char* LineData(std::uint32_t index) { return lines[index].data(); }
WORKER_CALL(LineSize) std::uint32_t LineSize(std::uint32_t index) { return lines[index].size(); }
