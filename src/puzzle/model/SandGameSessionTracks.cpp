// Finding adjacent tracks for a huge bucket or a connection group, by shifting others if need be.
#include <algorithm>

#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

using Tracks = std::vector<SandTrack*>;
using Window = std::span<SandTrack* const>;
// Buckets that must stay next to each other: one bucket, or the members of a connection group.
using Unit = SandGameSession::BucketList;

bool CarriesHuge(const SandTrack* track) {
    return track->Occupant && track->Occupant->IsHuge();
}

bool CarriesConnection(const SandTrack* track) {
    return track->Occupant && track->Occupant->IsConnection();
}

std::ptrdiff_t CountRiders(Window tracks, int type) {
    return std::ranges::count_if(tracks, [type](const SandTrack* track) {
        return track->Occupant && track->Occupant->Type == type;
    });
}

// True if the window holds some but not all of a group's moving members: with three on the belt
// and two in the window, 2 < 3 splits it.
bool SplitsGroup(Window window, Window moving) {
    return std::ranges::any_of(window, [&](const SandTrack* track) {
        return CarriesConnection(track) && CountRiders(window, track->Occupant->Type) <
                                               CountRiders(moving, track->Occupant->Type);
    });
}

// Front first.
std::vector<Window> WindowsOf(Window moving, int count) {
    std::vector<Window> windows;
    // Five tracks and a count of 2 give four windows; a count longer than the belt gives none. The
    // windows only view the list of tracks, which must not be resized while they are in use.
    for (int first = 0; first + count <= std::ssize(moving); ++first) {
        windows.push_back(moving.subspan(first, count));
    }
    return windows;
}

std::ptrdiff_t CountFree(Window window) {
    return std::ranges::count_if(window, &SandTrack::IsFree);
}

// The runs of moving tracks between those whose buckets cannot be moved: a huge bucket, and a
// connection group of which a member has already passed the end of the belt.
std::vector<Tracks> SegmentsOf(const SandConveyorBelt& belt) {
    std::vector<Tracks> segments(1);
    for (SandTrack* track : belt.Moving) {
        const bool barrier =
            CarriesHuge(track) ||
            (CarriesConnection(track) && CountRiders(belt.Waiting, track->Occupant->Type) > 0);
        if (!barrier) {
            // A barrier closes a segment only if it has tracks, so two barriers side by side leave
            // no gap: a, b, H, H, c gives {a, b} and {c}. After a barrier at the end an empty
            // segment remains, which the repacking passes over.
            segments.back().push_back(track);
        } else if (!segments.back().empty()) {
            segments.emplace_back();
        }
    }
    return segments;
}

std::vector<Unit> UnitsOf(const std::vector<Tracks>& segments) {
    std::vector<Unit> units;
    for (const Tracks& segment : segments) {
        for (const SandTrack* track : segment) {
            SandBucket* bucket = track->Occupant;
            if (!bucket) continue;
            // Members of a group join the unit of the first one met, even with other buckets
            // riding between them; any other bucket becomes its own unit.
            const auto group = std::ranges::find_if(units, [bucket](const Unit& unit) {
                return bucket->IsConnection() && unit.front()->Type == bucket->Type;
            });
            (group != units.end() ? *group : units.emplace_back()).push_back(bucket);
        }
    }
    return units;
}

// A track for each bucket of the units, in order; none when they do not all fit.
std::optional<Tracks> Pack(const std::vector<Unit>& units, std::vector<Window> space) {
    Tracks places;
    auto segment = space.begin();
    for (const Unit& unit : units) {
        while (segment != space.end() && segment->size() < unit.size()) ++segment;
        // Segments are used strictly from first to last, and one that was too short is not tried
        // again. With space for 1 and 3, units of 2 and 1 both go into the second.
        if (segment == space.end()) return std::nullopt;
        std::ranges::copy(segment->first(unit.size()), std::back_inserter(places));
        *segment = segment->subspan(unit.size());
    }
    return places;
}

void Shift(SandConveyorBelt& belt, const Unit& buckets, const Tracks& places) {
    // All are released before any is placed, because a new place may be a track that another
    // bucket of the list still holds.
    for (SandBucket* bucket : buckets) belt.Release(*bucket);
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        belt.Occupy(*places[i], *buckets[i]);
        buckets[i]->MovementRemaining = SandGameSession::SlideSeconds;
    }
}

}  // namespace

// The caller must have checked that count moving tracks are free. Among the windows left, the one
// with the most free tracks wins, so the fewest buckets shift; on a tie it is the one nearest the
// front.
SandGameSession::TrackList SandGameSession::AllocateConsecutiveTracks(int count) {
    if (std::ranges::any_of(Selected, &SandBucket::IsHuge)) return AllocateTracksWithHuge(count);
    std::vector<Window> windows = WindowsOf(Belt.Moving, count);
    std::erase_if(windows, [this](Window window) { return SplitsGroup(window, Belt.Moving); });
    if (windows.empty()) return {};
    return Vacate(*std::ranges::max_element(windows, {}, CountFree));
}

SandGameSession::TrackList SandGameSession::AllocateTracksWithHuge(int count) {
    std::vector<Window> windows = WindowsOf(Belt.Moving, count);
    // Reversed so that a tie goes to the window furthest back, as max_element returns the first of
    // equals.
    std::ranges::reverse(windows);
    std::erase_if(windows, [](Window window) {
        return std::ranges::any_of(window, CarriesHuge) ||
               std::ranges::any_of(window, CarriesConnection);
    });
    // Repacking can move connection groups as whole units, which may make room where no window was
    // free of them.
    if (windows.empty()) return RepackTracks(count);
    return Vacate(*std::ranges::max_element(windows, {}, CountFree));
}

// The caller has made sure that as many moving tracks are free as the window is long.
SandGameSession::TrackList SandGameSession::Vacate(Window window) {
    BucketList displaced;
    TrackList freeOutside;
    for (SandTrack* track : Belt.Moving) {
        const bool inside = std::ranges::find(window, track) != window.end();
        if (inside && !track->IsFree()) displaced.push_back(track->Occupant);
        if (!inside && track->IsFree()) freeOutside.push_back(track);
    }
    // Other buckets take the first free tracks and connection members the later ones. Places
    // always suffice: with a window of 3 that has 1 free, 2 move out, and at least 2 of the 3 free
    // tracks lie outside.
    std::ranges::stable_sort(displaced, {}, &SandBucket::IsConnection);
    Shift(Belt, displaced, freeOutside);
    return {window.begin(), window.end()};
}

SandGameSession::TrackList SandGameSession::RepackTracks(int count) {
    const std::vector<Tracks> segments = SegmentsOf(Belt);
    const std::vector<Unit> units = UnitsOf(segments);
    for (const Tracks& host : segments) {
        if (std::ssize(host) < count) continue;
        // The first tracks of the host are kept for the newcomer, and all movable buckets must fit
        // into the rest: a host of 5 with a count of 2 offers 3.
        std::vector<Window> space{Window(host).subspan(count)};
        for (const Tracks& other : segments) {
            if (&other != &host) space.emplace_back(other);
        }
        const std::optional<Tracks> places = Pack(units, std::move(space));
        // Packing only plans, so a host that fails leaves the belt unchanged for the next one.
        if (!places) continue;

        BucketList buckets;
        // Has to list the buckets in the order in which Pack assigned the places, since Shift
        // matches them by index.
        for (const Unit& unit : units) buckets.insert(buckets.end(), unit.begin(), unit.end());
        Shift(Belt, buckets, *places);
        return {host.begin(), host.begin() + count};
    }
    return {};
}

}  // namespace velmoria
