// Asks the social network whom an access token belongs to.
'use strict';

const TIMEOUT_MS = 4000;
const TOKEN_HEADER = 'x-social-token';

class SocialVerifier {
  #address;
  #appId;

  constructor(address, appId) {
    this.#address = address && address.replace(/\/?$/, '/');
    this.#appId = appId;
  }

  /** Throws unless the request carries a token that the network gave to our application for `socialId`. */
  async require(headers, socialId) {
    const token = headers[TOKEN_HEADER];
    if (this.#address && this.#appId && token && socialId) {
      const [owner, app] = await Promise.all([this.#idOf('me?fields=id', token), this.#idOf('app', token)]);
      if (owner === socialId && app === this.#appId) return;
    }
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'The social login could not be verified.');
  }

  async #idOf(path, token) {
    try {
      const reply = await fetch(this.#address + path, {
        headers: { Authorization: `Bearer ${token}` },
        redirect: 'error',
        signal: AbortSignal.timeout(TIMEOUT_MS),
      });
      return reply.ok ? (await reply.json()).id : undefined;
    } catch {
      return undefined;
    }
  }
}

module.exports = { SocialVerifier, TOKEN_HEADER };
