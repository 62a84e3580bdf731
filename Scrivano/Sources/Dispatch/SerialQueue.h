#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Scrivano {

// The worker thread of a serial queue: it sleeps until items arrive and hands them on
// in batches, in the order they were queued. On destruction, and at process exit for
// queues still alive, the items already queued are handled before the queue stops,
// so no queued line is lost when a program ends.
class SerialQueueWorker
{
public:
    SerialQueueWorker(const SerialQueueWorker &) = delete;
    SerialQueueWorker &operator=(const SerialQueueWorker &) = delete;

    const std::string &label() const { return m_label; }

    // Waits until every item queued before the call has been handled.
    void drain();
    // The same for every queue alive: what a program calls before it ends without
    // running its exit handlers.
    static void drainAll();

protected:
    explicit SerialQueueWorker(std::string label);
    virtual ~SerialQueueWorker();

    // Called by the owning queue once it is complete, and before it is torn down.
    void start();
    void stop();

    // Under the lock: moves the queued items aside; false when there are none.
    virtual bool takeBatch() = 0;
    // Without the lock: handles the items taken.
    virtual void runBatch() = 0;
    // Under the lock: whether items wait to be taken.
    virtual bool hasQueued() const = 0;

    // Returns whether the worker sleeps and must be woken; call under m_mutex.
    bool claimWakeUp() { return std::exchange(m_waiting, false); }
    void wake() { m_wake.notify_one(); }

    std::mutex m_mutex;

private:
    void run();

    std::string m_label;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_waiting = false;
    int m_drainers = 0;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

// A text stored beside the queued items, by its place in the queue's text buffer.
struct TextRef
{
    std::uint32_t offset = 0;
    std::uint32_t size = 0;

    std::string_view in(std::string_view texts) const { return texts.substr(offset, size); }
};

// A serial queue of small plain items whose texts travel packed in one buffer beside
// them. Queuing is a copy into buffers that are reused batch after batch, and the
// handler gets whole batches: a burst of lines costs its caller little (no memory
// passes between threads per line) and the writer can write many lines at once.
template <typename Item>
class SerialQueue final : public SerialQueueWorker
{
public:
    // Gives a queued item its texts.
    class Texts
    {
    public:
        TextRef store(std::string_view text)
        {
            const TextRef ref{static_cast<std::uint32_t>(m_buffer.size()), static_cast<std::uint32_t>(text.size())};
            m_buffer.append(text);
            return ref;
        }

    private:
        friend class SerialQueue;
        explicit Texts(std::string &buffer) : m_buffer(buffer) {}
        std::string &m_buffer;
    };

    using Handler = std::function<void(const std::vector<Item> &batch, std::string_view texts)>;

    SerialQueue(std::string label, Handler handle)
        : SerialQueueWorker(std::move(label)), m_handle(std::move(handle))
    {
        // Room for a good burst from the start: growing a buffer while lines pour in
        // costs the caller a large allocation and a copy.
        m_queued.reserve(4096);
        m_batch.reserve(4096);
        m_queuedTexts.reserve(256 * 1024);
        m_batchTexts.reserve(256 * 1024);
        start();
    }
    ~SerialQueue() override { stop(); }

    // Queues the item that `make(Texts &)` returns, storing its texts as it goes.
    template <typename Make>
    void async(Make &&make)
    {
        bool sleeping = false;
        {
            std::lock_guard lock(m_mutex);
            Texts texts(m_queuedTexts);
            m_queued.push_back(make(texts));
            sleeping = claimWakeUp();
        }
        // Only a sleeping worker needs the (costly) wake-up; a busy one finds the item.
        if (sleeping)
            wake();
    }

private:
    bool takeBatch() override
    {
        if (m_queued.empty())
            return false;
        // The buffers trade places, so neither side allocates once they have grown.
        m_batch.swap(m_queued);
        m_batchTexts.swap(m_queuedTexts);
        return true;
    }

    bool hasQueued() const override { return !m_queued.empty(); }

    void runBatch() override
    {
        m_handle(m_batch, m_batchTexts);
        m_batch.clear();
        m_batchTexts.clear();
    }

    Handler m_handle;
    std::vector<Item> m_queued;
    std::vector<Item> m_batch;
    std::string m_queuedTexts;
    std::string m_batchTexts;
};

} // namespace Scrivano
