#pragma once
// The records of one kind on one face, in columns: where each is, its colour, and what it is.
// Drawing and picking walk the first two only; the texts and numbers stay out of their way.
//
// A record's colour is set by the load that makes it; after that only the marks change it
// (Marks is the one friend), so that every highlight can be taken back.
#include <cstddef>
#include <vector>

#include "model/BulkAllocator.h"
#include "model/DevicePlaces.h"
#include "model/Palette.h"
#include "model/RunBounds.h"

namespace quillon {

class Marks;

template <class Where, class Info>
class RecordSet {
public:
    using DevicePlace = typename DevicePlaceOf<Where, Info>::type;
    // A board's places and infos are its largest arrays, made at every load: they come from
    // the bulk allocator, on huge pages when large.
    using Places = BulkVector<Where>;
    using Infos = BulkVector<Info>;

    size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }

    const Places& places() const { return places_; }
    const Where& place(size_t i) const { return places_[i]; }
    // Places written by hand: the device places made from the old ones are dropped.
    Places& places() {
        devicePlaces_.clear();
        return places_;
    }

    const std::vector<PaletteIndex>& colors() const { return colors_; }
    PaletteIndex color(size_t i) const { return colors_[i]; }

    const Infos& infos() const { return infos_; }
    const Info& info(size_t i) const { return infos_[i]; }

    // Bounds of runs of kRecordsPerRun records, made by the view transforms; bounds that do not
    // match the records in number mean "unknown".
    const std::vector<RunBounds>& runs() const { return runs_; }
    std::vector<RunBounds>& runs() { return runs_; }

    // Where each record falls in the device pixels of the board's DeviceFrame, made by the view
    // transforms; empty (or of another size) when not made for the places as they stand.
    const std::vector<DevicePlace>& devicePlaces() const { return devicePlaces_; }
    bool hasDevicePlaces() const { return devicePlaces_.size() == places_.size(); }

    // For the view transforms, the only writers of coordinates once a board is loaded: the places
    // with the data derived from them, all remade on the same walk.
    struct Rewrite {
        Places& places;
        std::vector<RunBounds>& runs;
        std::vector<DevicePlace>& devicePlaces;
    };
    Rewrite rewrite() { return {places_, runs_, devicePlaces_}; }

    // True when the set is the one blank record that stands for an empty query result: it keeps
    // index 0 (colour 0, empty texts, at the origin) but is neither drawn nor picked.
    bool isPlaceholder() const { return placeholder_; }

    void reserve(size_t n) {
        places_.reserve(n);
        colors_.reserve(n);
        infos_.reserve(n);
    }
    void append(const Where& where, PaletteIndex color, const Info& info) {
        places_.push_back(where);
        colors_.push_back(color);
        infos_.push_back(info);
        devicePlaces_.clear();
        placeholder_ = false;
    }
    // Makes the set the blank record of an empty result.
    void makePlaceholder() {
        places_.assign(1, Where{});
        colors_.assign(1, 0);
        infos_.assign(1, Info{});
        runs_.clear();
        devicePlaces_.clear();
        placeholder_ = true;
    }

private:
    friend class Marks;
    void setColor(size_t i, PaletteIndex color) { colors_[i] = color; }

    Places places_;
    std::vector<PaletteIndex> colors_;
    Infos infos_;
    std::vector<RunBounds> runs_;
    std::vector<DevicePlace> devicePlaces_;
    bool placeholder_ = false;
};

}  // namespace quillon
