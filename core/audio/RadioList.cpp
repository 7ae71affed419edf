/*
 * Add links the new element behind `head` and Get unlinks at `tail`; ownership runs from `tail`
 * through each `pointer`, so `head` is a plain pointer that must be null whenever `tail` is.
 */
#include "core/audio/RadioList.h"

void RadioList::Add(const std::string& text) {
    auto e = std::make_unique<RadioListElement>();
    e->data = text;
    RadioListElement* raw = e.get();
    if (head) head->pointer = std::move(e);
    else tail = std::move(e);
    head = raw;
}

void RadioList::AddDifferent(const std::string& text) {
    if (!Has(text)) Add(text);
}

bool RadioList::Has(const std::string& text) const {
    for (const RadioListElement* e = tail.get(); e; e = e->pointer.get())
        if (e->data == text) return true;
    return false;
}

std::string RadioList::Get() {
    if (!tail) return "";
    std::string out = std::move(tail->data);
    tail = std::move(tail->pointer);
    // Otherwise `head` would point at the freed element and the next Add would write through it.
    if (!tail) head = nullptr;
    return out;
}

void RadioList::Clear() {
    // One element at a time, so a long queue does not unwind recursively.
    while (tail) tail = std::move(tail->pointer);
    head = nullptr;
}
