#pragma once
// The consent step: asks the consent SDK for the user's consent information when its scene starts
// and loads and shows the consent form when one is required.
#include <string>

#include "engine_api/Component.h"

class UmpManager : public kw::Component {
 public:
  void Start() override;

  void OnConsentInfoUpdated(const std::string& error);
  void LoadForm();
  void OnLoadConsentForm(const std::string& error);
  void OnShowForm(const std::string& error);
};
