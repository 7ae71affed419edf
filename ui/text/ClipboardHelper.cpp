/*
 * Reads go to the test reader while one is set, but writes still go to the device clipboard.
 */
#include "ui/text/ClipboardHelper.h"

#include "engine/device/Device.h"

std::string ClipboardHelper::clipBoard() { return testReader_ ? testReader_() : eng::Device::ClipboardText(); }

void ClipboardHelper::SetClipBoard(const std::string& text) { eng::Device::SetClipboardText(text); }

void ClipboardHelper::SetForTests(std::function<std::string()> reader) { testReader_ = std::move(reader); }
