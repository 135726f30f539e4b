/*
 * Gives views their common services: closing through the manager, image loading, timers and event
 * subscriptions. Sprites are held in `caches` and callbacks in `map`, so that the view's
 * destruction can release the first and unsubscribe the second. `isClose` links closing and
 * loading: once it is set, late images are dropped.
 */
#include "framework/ui/BaseUI.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AddressableLoader.h"
#include "framework/core/EventMgr.h"
#include "framework/core/IScheduler.h"
#include "framework/ui/UIMgr.h"

namespace velmoria {

BaseUI::~BaseUI() {
    if (IScheduler* scheduler = IScheduler::Instance()) scheduler->UnscheduleAllByTarget(*this);
    if (EventMgr* bus = EventMgr::Instance()) {
        for (const auto& [eventName, callback] : map) bus->RemoveEventListener(eventName, callback);
    }
}

void BaseUI::CloseUI(Args list) {
    // Set before the manager is called, so that a sprite arriving while the view closes is already
    // refused by `LoadImage`.
    isClose = true;
    if (UIMgr* manager = UIMgr::Instance()) manager->CloseView(*this, std::move(list));
}

void BaseUI::LoadImage(IGameBundle bundlename, std::string_view path,
                       std::function<void(const AssetHandle<Sprite>&)> handle) {
    AddressableLoader::Create().LoadRes<Sprite>(
        bundlename, path, TiedTo(*this, [this, handle](AssetHandle<Sprite> sprite) {
            if (isClose || !sprite) return;
            // Stored before the handler runs, so the sprite is already held when `handle` uses it.
            caches.push_back(sprite.Share());
            if (handle) handle(sprite);
        }));
}

void BaseUI::ScheduleOnce(std::function<void()> action, float delayedTime) {
    IScheduler::Create().ScheduleOnce(std::move(action), delayedTime);
}

void BaseUI::Schedule(Delegate<> action, float intervalTime, int /*count*/) {
    IScheduler::Create().Schedule(std::move(action), intervalTime);
}

void BaseUI::RegisterObserver(EventName eventName, UEventListener::EventListenerDelegate callback) {
    EventMgr& bus = EventMgr::Create();
    // The exchange stores a copy of the new callback and hands the old one to the bus for removal.
    // The copy in `map` is what the destructor later unsubscribes with.
    bus.RemoveEventListener(eventName, std::exchange(map[eventName], callback));
    bus.AddEventListener(eventName, std::move(callback));
}

void BaseUI::NotifyObserver(EventName eventName, Args eventParams) {
    UEvent evt(eventName, std::move(eventParams));
    EventMgr::Create().DispatchEvent(evt, {this});
}

void BaseUI::ReadFields(Fields& fields) {
    fields.Read(
        "popAni", popAni,
        {{"NONE", PopAni::NONE}, {"POP_UP", PopAni::POP_UP}, {"SLICE_UP", PopAni::SLICE_UP}});
    fields.Read("autoCache", autoCache);
}

}  // namespace velmoria
