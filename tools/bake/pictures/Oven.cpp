/*
 * Turns drawings into plans and plans into pictures, doing work that several drawings share just
 * once. Planning measures each distinct markup text, then makes a plan for each drawing; baking
 * groups the plans by key, asks the cache for each group and renders what it lacks. The parallel
 * loops write to separate elements of vectors that have their full size beforehand, so those
 * writes need no lock. Jobs and maps hold pointers and views into the drawings and plans, which
 * have to stay put meanwhile.
 */
#include "tools/bake/pictures/Oven.h"

#include <algorithm>
#include <mutex>

#include "tools/bake/base/Parallel.h"
#include "tools/bake/base/Words.h"
#include "tools/bake/pictures/Renderer.h"

namespace tarrow::bake {
namespace {

// The renderer knows no files, so its complaints are put down to the first art of the picture.
template <typename Work>
auto blaming(const Location& where, Work work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw AssetError(where, std::string("cannot draw this: ") + error.what());
  }
}

struct Measurement {
  const Markup* markup;
  Location where;
  Box extent;
};

struct Job {
  std::string key;
  const Plan* plan;
  std::vector<const Drawing*> drawings;
  std::optional<Picture> picture;
};

}  // namespace

std::vector<std::optional<Plan>> Oven::plan(const std::vector<const Drawing*>& drawings) const {
  std::vector<Measurement> measurements;
  std::unordered_map<std::string_view, size_t> byText;
  for (const Drawing* drawing : drawings) {
    for (const Drawing::Part& part : drawing->parts) {
      // A text met again is not inserted, so its index stays that of the first measurement, and a
      // failure is put down to the first drawing that has it.
      if (byText.emplace(part.markup.text, measurements.size()).second) {
        measurements.push_back({&part.markup, drawing->where});
      }
    }
  }
  inParallel(measurements.size(), options_.jobs, [&](size_t index) {
    Measurement& entry = measurements[index];
    const std::string key = digest(entry.markup->text);
    const auto known = cache_.findExtent(key);
    entry.extent = known ? *known : blaming(entry.where, [&] { return measure(*entry.markup); });
    if (!known) cache_.store(key, entry.extent);
  });

  std::vector<std::optional<Plan>> plans(drawings.size());
  // From here on byText is only read, which several threads may do at once.
  inParallel(drawings.size(), options_.jobs, [&](size_t index) {
    plans[index] = planFor(*drawings[index], [&](const Markup& markup) {
      return measurements[byText.at(markup.text)].extent;
    });
  });
  return plans;
}

BakedPictures Oven::bake(const std::vector<const Drawing*>& drawings) const {
  const auto plans = plan(drawings);
  std::vector<Job> jobs;
  std::unordered_map<std::string, size_t> byKey;
  for (size_t index = 0; index < plans.size(); ++index) {
    if (!plans[index]) continue;
    const auto [entry, isNew] = byKey.emplace(plans[index]->key(), jobs.size());
    if (isNew) jobs.push_back({entry->first, &*plans[index]});
    jobs[entry->second].drawings.push_back(drawings[index]);
  }
  inParallel(jobs.size(), options_.jobs,
             [&](size_t index) { jobs[index].picture = cache_.findPicture(jobs[index].key); });

  // These point into `jobs`, which must not grow from here on.
  std::vector<Job*> missing;
  for (Job& job : jobs) {
    if (!job.picture) missing.push_back(&job);
  }
  // The largest first, so that no core is left alone with one at the end.
  std::ranges::sort(missing, std::greater(), [](const Job* job) { return job->plan->pixels(); });
  std::mutex reporting;
  size_t done = 0;
  inParallel(missing.size(), options_.jobs, [&](size_t index) {
    Job& job = *missing[index];
    job.picture = cache_.findPicture(job.key);  // another process may have got there meanwhile
    if (!job.picture) {
      job.picture = blaming(job.plan->where, [&] { return bakePicture(*job.plan); });
      cache_.store(job.key, *job.picture);
    }
    // The lock covers both the count and the call, so the reported numbers rise one at a time.
    const std::lock_guard lock(reporting);
    options_.onProgress(++done, missing.size());
  });

  BakedPictures pictures;
  for (Job& job : jobs) {
    // A plan that paints nothing gives an empty picture. It goes to the cache like the others and
    // is left out just here.
    if (job.picture->webp.empty()) continue;
    const auto picture = std::make_shared<const Picture>(std::move(*job.picture));
    for (const Drawing* drawing : job.drawings) pictures.emplace(drawing, picture);
  }
  return pictures;
}

}  // namespace tarrow::bake
