// The batches of a list worked out on several threads, their outputs handed
// over one at a time and in the order the batches came, so that the rows
// keep their order and at most a few batches are in memory.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "csv_reader.h"
#include "list_batch.h"

namespace claves {

class ListWorkers {
 public:
  // Deliver gets each output and the bytes of the input read when its batch
  // came; it runs on one thread at a time, and its false ends the run (its
  // later batches are dropped). No threads: all on the calling thread.
  using Deliver = std::function<bool(const BatchOutput& output, std::uint64_t bytesRead)>;
  ListWorkers(const ListLayout& layout, unsigned threads, Deliver deliver);
  ~ListWorkers();
  ListWorkers(const ListWorkers&) = delete;
  ListWorkers& operator=(const ListWorkers&) = delete;

  // Hands a batch over; waits while the threads have enough in hand.
  void Submit(CsvBatch batch, std::uint64_t bytesRead);
  // Waits until every batch handed over is delivered; false when a delivery
  // said no, or memory ran out.
  bool Finish();
  bool OutOfMemory() const { return outOfMemory_; }

 private:
  struct Job {
    std::uint64_t number;
    CsvBatch batch;
    std::uint64_t bytesRead;
  };
  void Work();
  bool Hand(const BatchOutput& output, std::uint64_t bytesRead);

  const ListLayout& layout_;
  Deliver deliver_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::uint64_t submitted_ = 0, delivered_ = 0;
  bool stopping_ = false, stopped_ = false, outOfMemory_ = false;
  std::size_t inHand_;  // the most batches submitted and not yet delivered
  std::vector<std::thread> threads_;
};

}  // namespace claves
