/*
 * Holds what the readers share: the failure flag, bounded seeking and conversions to int that
 * cannot overflow.
 */
#include "audio/formats/file_reader.h"

#include "audio/pipeline/work_limit.h"

#include <climits>
#include <cmath>

namespace audio {

bool FileReader::has_failed() const {
    const liba::Lock lock(lock_);
    return failed_ || file_.has_failed();
}

void FileReader::seek_units(int units) {
    const liba::Lock lock(lock_);
    const WorkLimit limit;
    // Clamped under the lock, so that no read can extend the length in between.
    if (valid_) move_to(std::clamp(units, 0, length_units()));
}

void FileReader::accept_file(std::int64_t length) {
    valid_ = true;
    length_ = static_cast<int>(std::clamp<std::int64_t>(length, 0, INT_MAX));
}

int FileReader::truncate(double value) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace audio
