#include "audio/formats/vorbis/vorbis_setup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <ogg/ogg.h>
#include <vector>

namespace audio {
namespace {

// Encoders stay below a tenth of the memory and the entries, and half of the dimensions.
constexpr double most_memory = 8 << 20;
constexpr int most_entries = 1 << 17;
constexpr int most_dimensions = 32;
/// For all channels together. Each is worked out for every sample, and a packet cannot be stopped.
constexpr int most_floor_0_terms = 1024;

// The sizes of Tremor's records on a 64-bit machine. It keeps one of the setup and one of each
// floor, residue, mapping and mode; a floor of type 0 takes less than one of type 1.
constexpr double setup_record = 5304;
constexpr double floor_record = 1096;
constexpr double residue_record = 2336;
constexpr double mapping_record = 3216;
constexpr double mode_record = 16;
/// A codebook as unpacked, and as built for decoding, before their tables.
constexpr double unpacked_book = 64;
constexpr double built_book = 96;
// What a decoder builds for each mode: a mapping's record of its submaps, and for each submap a
// floor of type 1 and a residue, with pointers to each class's books and to each class map.
constexpr double mapping_look = 64 + 4 * 8 * 16;
constexpr double floor_1_look = 784;
constexpr double residue_look = 64;
constexpr double class_look = 8 + 8 * 8;
/// A block's floor of either type for one channel: the points or the coefficients that it reads.
constexpr double floor_memo = 4 * 256;
/// For each sample of a long block on each channel: the samples that Tremor keeps for the next
/// block and those that it decodes into. For each of a short block, those of one that is let go
/// of while it takes the place of the other.
constexpr double bytes_per_block_sample = 2 * 4;
constexpr double bytes_per_short_block_sample = 4;

/// What glibc's allocator takes for a block of memory: a header and a rounding, and for a block
/// large enough to be mapped, a rounding up to a page.
double allocated(double bytes) {
    constexpr double mapped_from = 128 << 10;
    constexpr double page = 4096;
    return bytes < mapped_from ? std::max(32.0, bytes + 24) : bytes + page + 16;
}

int bits_for(int value) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(value)));
}

/// The largest number whose power of `dimensions` is not above `entries`.
int whole_root(int entries, int dimensions) {
    int root = 0;
    while (std::pow(root + 1, dimensions) <= entries)
        ++root;
    return root;
}

/// Walks the fields of the header in the order of the Vorbis I standard, section 4.2.4.
class SetupHeader {
public:
    SetupHeader(std::span<const std::uint8_t> packet, const VorbisFormat& format)
        : channels_(format.channels), long_block_(format.long_block),
          samples_(format.channels * (format.long_block * bytes_per_block_sample +
                                      format.short_block * bytes_per_short_block_sample)) {
        oggpack_readinit(&bits_, const_cast<std::uint8_t*>(packet.data()), std::ssize(packet));
    }

    std::optional<SetupMemory> vet() {
        skip(7 * 8);
        const int books = for_each(8, &SetupHeader::read_codebook);
        skip(16 * (read(6) + 1));
        const int floors = for_each(6, &SetupHeader::read_floor);
        const int residues = for_each(6, &SetupHeader::read_residue);
        const int mappings = for_each(6, &SetupHeader::read_mapping);
        const int modes = read(6) + 1;

        const double records =
            allocated(setup_record) + allocated(built_book * books) +
            floors * allocated(floor_record) + residues * allocated(residue_record) +
            mappings * allocated(mapping_record) + modes * allocated(mode_record);
        // Tremor builds the tables of a floor and a residue anew for every submap of every mode.
        const double looks =
            modes * (mapping_look + (largest_floor_ + largest_residue_) * most_submaps_);
        const double tables = built_ + looks + largest_residue_words_ + channels_ * floor_memo;
        const double building = unpacked_ + most_while_building_;
        require(records + std::max(building, tables) <= most_memory);
        if (!is_safe_) return {};
        const double kept = std::max(unpacked_, built_);
        const double most = std::max(building, tables + samples_);
        return SetupMemory{static_cast<std::int64_t>(records + kept),
                           static_cast<std::int64_t>(most - kept)};
    }

private:
    /// How full a tree of codewords is. Tremor cannot recover from one that is not exactly full.
    struct Tree {
        void add(int length, int count) {
            leaves += count;
            fullness += std::ldexp(count, -length);
        }

        int leaves = 0;
        double fullness = 0;
    };

    void require(bool condition) { is_safe_ = is_safe_ && condition; }

    int read(int width) {
        const long value = oggpack_read(&bits_, width);
        require(value >= 0);
        return is_safe_ ? static_cast<int>(value) : 0;
    }

    void skip(int width) { oggpack_adv(&bits_, width); }

    int for_each(int count_width, void (SetupHeader::*read_one)()) {
        const int count = read(count_width) + 1;
        for (int left = count; left > 0 && is_safe_; --left)
            (this->*read_one)();
        return count;
    }

    Tree read_codeword_lengths(int entries) {
        Tree tree;
        const bool is_ordered = read(1);
        if (is_ordered) {
            for (int length = read(5) + 1; tree.leaves < entries && is_safe_; ++length) {
                tree.add(length, read(bits_for(entries - tree.leaves)));
                require(length <= 32);
            }
            return tree;
        }
        const bool is_sparse = read(1);
        for (int entry = 0; entry < entries && is_safe_; ++entry)
            if (!is_sparse || read(1)) tree.add(read(5) + 1, 1);
        return tree;
    }

    void read_codebook() {
        skip(24);
        const int dimensions = read(16);
        const int entries = read(24);
        book_dimensions_.push_back(dimensions);
        require(entries <= most_entries);
        const Tree tree = read_codeword_lengths(entries);
        require(tree.leaves <= 1 || tree.fullness == 1);
        int values = 0;
        const int lookup_type = read(4);
        if (lookup_type != 0) {
            require(dimensions >= 1 && dimensions <= most_dimensions);
            if (!is_safe_) return;
            skip(64);
            const int value_width = read(4) + 1;
            values = lookup_type == 1 ? whole_root(entries, dimensions) : entries * dimensions;
            skip(1 + values * value_width);
        }
        take_codebook(entries, values, tree.leaves, lookup_type == 0 ? 0 : dimensions);
        require(unpacked_ + most_while_building_ <= most_memory);
    }

    /// Tremor unpacks a codebook as read, with a word for each entry and value. When it plays the
    /// stream for the first time, it builds its decoding tables from that, one codebook after the
    /// other, and lets go of what it unpacked of each.
    void take_codebook(int entries, int values, int leaves, int dimensions) {
        const double unpacked = allocated(unpacked_book) + allocated(8.0 * entries) +
                                (values > 0 ? allocated(8.0 * values) : 0);
        double built = 0;
        double most_while_built = 0;
        if (leaves > 0) {
            // The codewords, their entries and lengths, the values of their vectors and a table
            // of the first few bits. Before, it sorts pointers to codewords in a copy of its own,
            // and it works out the values with the point of each beside them.
            const int first_bits = std::clamp(bits_for(leaves) - 4, 5, 8);
            const double words = allocated(4.0 * leaves);
            const double vectors = dimensions > 0 ? allocated(4.0 * leaves * dimensions) : 0;
            built = 2 * words + allocated(leaves) + vectors + allocated(4 << first_bits);
            most_while_built = words + std::max(allocated(8.0 * leaves), 2 * vectors);
        }
        most_while_building_ =
            std::max(most_while_building_, built_ - unpacked_ + std::max(built, most_while_built));
        unpacked_ += unpacked;
        built_ += built;
    }

    void read_floor() { read(16) == 0 ? read_floor_0() : read_floor_1(); }

    /// Its look-up tables map each frequency of a long block to the bark scale, and each of that
    /// to a cosine.
    void read_floor_0() {
        require(read(8) * channels_ <= most_floor_0_terms);
        const int rate = read(16);
        const int bark_map_size = read(16);
        const int amplitude_width = read(6);
        require(rate >= 2 && amplitude_width < 32);
        skip(8);
        skip(8 * (read(4) + 1));
        const double look = allocated(48) + allocated(4.0 * (long_block_ / 2.0 + 1)) +
                            allocated(4.0 * bark_map_size);
        largest_floor_ = std::max(largest_floor_, look);
    }

    void read_floor_1() {
        std::vector<int> partition_classes(read(5));
        int class_count = 0;
        for (int& partition_class : partition_classes) {
            partition_class = read(4);
            class_count = std::max(class_count, partition_class + 1);
        }
        std::vector<int> class_dimensions(class_count);
        for (int& dimensions : class_dimensions) {
            dimensions = read(3) + 1;
            const int subclass_width = read(2);
            skip((subclass_width > 0 ? 8 : 0) + (8 << subclass_width));
        }
        skip(2);
        const int range_width = read(4);
        for (const int partition_class : partition_classes)
            skip(class_dimensions[partition_class] * range_width);
        largest_floor_ = std::max(largest_floor_, allocated(floor_1_look));
    }

    /// Its look-up tables give the classes of each class word. Each block takes a word of memory
    /// for each class word of each channel that it codes, up to half of a long block.
    void read_residue() {
        const int type = read(16);
        const int begin = read(24);
        const int end = read(24);
        const int grouping = read(24) + 1;
        const int classes = read(6) + 1;
        const std::size_t class_book = read(8);
        int books = 0;
        for (int i = 0; i < classes; ++i) {
            books += std::popcount<unsigned>(read(3));
            if (read(1)) books += std::popcount<unsigned>(read(5));
        }
        skip(8 * books);

        require(class_book < book_dimensions_.size());
        if (!is_safe_) return;
        const int dimensions = book_dimensions_[class_book];
        const double class_words = std::pow(classes, dimensions);
        const double look = allocated(residue_look) + classes * allocated(class_look) +
                            allocated(8 * class_words) + class_words * allocated(4.0 * dimensions);
        largest_residue_ = std::max(largest_residue_, look);
        const double coded = std::max(end - begin, 0);
        const double samples = type == 2 ? std::min(coded, channels_ * (long_block_ / 2.0))
                                         : channels_ * std::min(coded, long_block_ / 2.0);
        largest_residue_words_ = std::max(
            largest_residue_words_, 8 * std::ceil(samples / grouping / std::max(dimensions, 1)));
    }

    void read_mapping() {
        skip(16);
        const int submaps = read(1) ? read(4) + 1 : 1;
        if (read(1)) skip((read(8) + 1) * 2 * bits_for(channels_ - 1));
        skip(2 + (submaps > 1 ? 4 * channels_ : 0) + 24 * submaps);
        most_submaps_ = std::max(most_submaps_, submaps);
    }

    oggpack_buffer bits_{};
    const int channels_;
    const int long_block_;
    /// A decoder's samples.
    const double samples_;
    bool is_safe_ = true;
    std::vector<int> book_dimensions_;

    // All the codebooks as unpacked and as built, and the most of them at once while they are
    // built, less all that was unpacked.
    double unpacked_ = 0;
    double built_ = 0;
    double most_while_building_ = std::numeric_limits<double>::lowest();
    double largest_floor_ = 0;
    double largest_residue_ = 0;
    double largest_residue_words_ = 0;
    int most_submaps_ = 1;
};

} // namespace

std::optional<SetupMemory> vet_vorbis_setup(std::span<const std::uint8_t> packet,
                                            const VorbisFormat& format) {
    return SetupHeader(packet, format).vet();
}

} // namespace audio
