// The login form of the room's page in the reader's language.
"use strict";
(function () {
  const textos = {
    es: { titulo: "Sala de deshuese en vivo", instrucao: "Escriba el nombre y la contraseña de un supervisor.",
          recusado: "Usuario o contraseña inválidos, o usuario sin permiso.", usuario: "Usuario",
          senha: "Contraseña", entrar: "Entrar" },
    en: { titulo: "Deboning room live", instrucao: "Type a supervisor's name and password.",
          recusado: "Wrong user name or password, or the user may not see the room.", usuario: "User",
          senha: "Password", entrar: "Log in" },
  };
  const pedido = new URLSearchParams(location.search).get("idioma");
  const idioma = pedido || localStorage.getItem("sala.idioma") || (navigator.language || "pt").slice(0, 2);
  const t = textos[idioma];
  if (!t) return;
  document.documentElement.lang = idioma;
  document.querySelectorAll("[data-t]").forEach(e => { if (t[e.dataset.t]) e.textContent = t[e.dataset.t]; });
  document.title = t.titulo;
})();
