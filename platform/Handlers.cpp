/*
 * Keeps the ordered handlers of one event source and calls them. Entries are shared between the
 * set and the snapshots of running dispatches, so taking one out of the set is not enough: each
 * removal also clears its alive flag, which dispatch tests just before the call.
 */
#include "platform/Handlers.h"
#include <algorithm>
#include <deque>
#include <exception>
#include "platform/Log.h"

namespace lab {

bool HandlerSet::add(HandlerKey key, HandlerFn fn, Scope* scope)
{
    if (contains(key)) return false;
    auto e = std::make_shared<HandlerEntry>();
    e->key = std::move(key);
    e->fn = std::move(fn);
    e->scope = scope;
    entries_.push_back(std::move(e));
    return true;
}

bool HandlerSet::remove(const HandlerKey& key)
{
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->key == key; });
    if (it == entries_.end()) return false;
    (*it)->alive = false;
    entries_.erase(it);
    return true;
}

bool HandlerSet::contains(const HandlerKey& key) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->key == key; });
}

void HandlerSet::dispatch(Event& e) const
{
    if (entries_.empty()) return;
    // The snapshot keeps each entry (and the code it carries) alive until the
    // dispatch is over, even if the set or its owner goes meanwhile. Snapshots
    // are pooled per nesting depth, so a steady dispatch allocates nothing.
    static thread_local std::deque<std::vector<std::shared_ptr<HandlerEntry>>> pool;
    static thread_local size_t depth = 0;
    // Each nested dispatch takes the next slot: an outer one uses pool[0], one started by its
    // handler pool[1]. A deque is needed because growing it at the end leaves the outer loop's
    // reference valid, which a vector would not.
    if (pool.size() <= depth) pool.emplace_back();
    auto& snapshot = pool[depth];
    snapshot.assign(entries_.begin(), entries_.end());
    ++depth;
    // Frees the slot however the function ends; clear drops the entries but keeps the vector's
    // capacity for the next dispatch.
    struct Unwind {
        std::vector<std::shared_ptr<HandlerEntry>>& s;
        size_t& d;
        ~Unwind()
        {
            --d;
            s.clear();
        }
    } unwind{snapshot, depth};
    for (const auto& h : snapshot) {
        if (!h->alive) continue;
        // Caught per handler, so one that throws does not keep the following ones from the event.
        try {
            h->fn(e);
        } catch (const std::exception& ex) {
            qCWarning(lcRuntime) << "handler threw:" << ex.what();
        } catch (...) {
            qCWarning(lcRuntime) << "handler threw";
        }
    }
}

void HandlerSet::removeScope(const Scope* scope)
{
    std::erase_if(entries_, [&](const auto& e) {
        if (e->scope != scope) return false;
        // Marked before the set lets go of it, so a dispatch still holding the entry skips it.
        e->alive = false;
        return true;
    });
}

void HandlerSet::removeOwner(const void* owner)
{
    std::erase_if(entries_, [&](const auto& e) {
        if (e->key.owner != owner) return false;
        e->alive = false;
        return true;
    });
}

void HandlerSet::clear()
{
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
}

}
