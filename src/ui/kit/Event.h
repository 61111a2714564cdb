#pragma once
// An event several parts listen to: each listener connects once and is
// called, in the order connected, every time the event is raised. Connect
// returns a handle; the listener stays connected while the handle lives
// (or until Disconnect), so a part that goes away takes its listeners
// with it. While the event is being raised, a listener disconnected is
// not called any more, and one connected is first called at the next
// raise.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ks::ui {

class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, {})) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            disconnect_ = std::exchange(o.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Disconnect() {
        if (auto d = std::exchange(disconnect_, {})) d();
    }
    bool Connected() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};

template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() : slots_(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Connection Connect(Listener listener) {
        const int id = ++slots_->lastId;
        slots_->list.push_back({id, std::make_shared<Listener>(std::move(listener))});
        // The handle may outlive the event: it holds the list weakly.
        std::weak_ptr<Slots> weak = slots_;
        return Connection([weak, id] {
            if (std::shared_ptr<Slots> s = weak.lock())
                std::erase_if(s->list, [id](const Slot& slot) { return slot.id == id; });
        });
    }

    void operator()(Args... args) const {
        // A copy: listeners may connect or disconnect while being called.
        const std::vector<Slot> now = slots_->list;
        for (const Slot& s : now) {
            if (!StillConnected(s.id)) continue;
            (*s.listener)(args...);
        }
    }

    size_t ListenerCount() const { return slots_->list.size(); }

  private:
    struct Slot {
        int id;
        std::shared_ptr<Listener> listener;
    };
    struct Slots {
        std::vector<Slot> list;
        int lastId = 0;
    };
    bool StillConnected(int id) const {
        for (const Slot& s : slots_->list)
            if (s.id == id) return true;
        return false;
    }

    std::shared_ptr<Slots> slots_;
};

}  // namespace ks::ui
