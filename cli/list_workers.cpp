/*
 * Works batches out on several threads and delivers the outputs in the order of submission.
 * Submit() numbers and queues each job; a worker takes the oldest, computes it without the lock,
 * then waits until delivered_ reaches its number before calling deliver_. One mutex guards the
 * queue and the counters, and one condition variable announces their changes. Without threads,
 * Submit() does all of this itself.
 */
#include "list_workers.h"

#include <new>
#include <optional>

namespace claves {

ListWorkers::ListWorkers(const ListLayout& layout, unsigned threads, Deliver deliver)
    : layout_(layout), deliver_(std::move(deliver)), inHand_(threads + 1) {
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

ListWorkers::~ListWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ListWorkers::Submit(CsvBatch batch, std::uint64_t bytesRead) {
  if (threads_.empty()) {
    if (stopped_) return;
    try {
      stopped_ = !deliver_(WorkOutBatch(batch, layout_), bytesRead);
    } catch (const std::bad_alloc&) {
      outOfMemory_ = stopped_ = true;  // a batch lost would be rows lost
    }
    return;
  }
  std::unique_lock lock(mutex_);
  // With 4 threads inHand_ is 5, so a sixth batch waits here until one is delivered or the run
  // stops.
  changed_.wait(lock, [this] { return submitted_ - delivered_ < inHand_ || stopped_; });
  if (stopped_) return;
  jobs_.push_back({submitted_++, std::move(batch), bytesRead});
  changed_.notify_all();
}

void ListWorkers::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
    // Stopping alone does not end a worker: jobs still queued are taken first.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    std::optional<BatchOutput> output;
    try {
      output = WorkOutBatch(job.batch, layout_);
    } catch (const std::bad_alloc&) {
    }
    job.batch = CsvBatch();
    // This wait cannot deadlock: jobs leave the queue in order, so each lower number is delivered
    // or with another worker.
    lock.lock();
    // The batches before this one go out first.
    changed_.wait(lock, [&] { return delivered_ == job.number; });
    if (!output) outOfMemory_ = stopped_ = true;
    if (!stopped_) {
      // The turn holds even without the lock, since delivered_ moves on only below.
      lock.unlock();
      const bool goOn = deliver_(*output, job.bytesRead);
      lock.lock();
      stopped_ = !goOn;
    }
    // Dropped batches count too, or Finish() and the workers with later numbers would wait
    // forever.
    ++delivered_;
    changed_.notify_all();
  }
}

bool ListWorkers::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return delivered_ == submitted_; });
  return !stopped_;
}

}  // namespace claves
