#pragma once
// Automation commands of the local services: read the analytics lines since a mark, see and close
// the ad on screen, cut or restore the internet, read the toast.
namespace kw::automation {
class CommandRegistry;
}

void AddServiceCommands(kw::automation::CommandRegistry& registry);
