#pragma once

namespace vorrel {

class Catalog;

/// The maker's framework's configuration, the phone's stand-in host and the promotion panels.
void RegisterFrameworkContent(Catalog& catalog);

} // namespace vorrel
