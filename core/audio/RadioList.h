// The radio's first-in first-out queue of clip paths, as a singly linked list from the oldest element
// (`tail`) to the newest (`head`).
#pragma once
#include <memory>
#include <string>

struct RadioListElement {
    /// The next newer element.
    std::unique_ptr<RadioListElement> pointer;
    std::string data;
};

class RadioList {
public:
    RadioList() = default;
    RadioList(const RadioList&) = delete;
    RadioList& operator=(const RadioList&) = delete;
    ~RadioList() { Clear(); }

    /// Appends at the new end.
    void Add(const std::string& text);
    /// Appends only when no queued element equals the text.
    void AddDifferent(const std::string& text);
    bool Has(const std::string& text) const;
    /// Removes and returns the oldest element; "" when empty.
    std::string Get();
    bool Empty() const { return !tail; }
    void Clear();

    /// The newest element (owned through the chain from `tail`).
    RadioListElement* head = nullptr;
    std::unique_ptr<RadioListElement> tail;
};
